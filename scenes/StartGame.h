#pragma once
#include <memory>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AnimationState;
class Armature;
class Node;

/// The title: its lettering drops in (Chinese or English by the device language), then
/// the start control appears and the title keeps moving gently.
class StartGame : public Component {
 public:
  Ref<Armature> StartGame_UAC;
  std::shared_ptr<AnimationState> StartState;
  Ref<Node> StartBtn;

  static void Bind(TypeBuilder<StartGame>& t);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tt
