#pragma once
#include <memory>

#include "core/ObjType.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;
class ParticleSystem;
struct Prefab;
struct Sprite;

/// A dispenser that always keeps one copy of an object on its shelf: a copy taken away
/// for good (or, with LargePattern, carried off the shelf) is replaced a second later.
class ObjController : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Prefab> Template;
  ObjType type = ObjType::food;
  Ref<Node> clone;
  bool Created = false;
  bool First = false;
  Ref<ParticleSystem> particle;
  bool LargePattern = false;

  void Creator();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tt
