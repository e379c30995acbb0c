#pragma once
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class BoxCollider2D;
class ModelButton;
class SpriteRenderer;

/// Egg slots behind a door: opening it frees the slots, closing it hatches each plain
/// egg that sits alone in its slot under a warming light, up to 20 chicks a run.
class Incubator : public Component {
 public:
  static void Bind(TypeBuilder<Incubator>& t);
  Ref<ModelButton> button;
  /// The door shut ("door") and open (fourth child); shown one at a time.
  Ref<Node> Door, Door2;
  Ref<SpriteRenderer> Light;
  /// The egg slots.
  std::vector<Ref<BoxCollider2D>> boxes;
  /// Chicks hatched this run.
  static inline int Count = 0;
  static constexpr int kMaxChicks = 20;

  void OnClick();

 protected:
  void Start() override;

 private:
  void MoveFrontParts(float dz);
  void Hatch();
};

}  // namespace tt
