#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class Armature;
class AudioSource;
class MoveCamera;

/// The switch of the hidden room: the door rises, the wall slides away and the camera
/// may pan further right; pressed again, all of it closes.
class Hidden_Level : public Component {
 public:
  static void Bind(TypeBuilder<Hidden_Level>& t);
  static constexpr float kOpenRight = 41, kClosedRight = 28, kReenteredRight = 39.6f;
  static constexpr float kReapplyDelay = 0.6f;

  Ref<Node> Wall, Door;
  int count = 0;
  Ref<MoveCamera> moveCamera;
  Ref<Armature> UAC;
  Ref<AudioSource> source, source2;
  /// Door closed, wall closed, door open, wall open (local positions).
  std::vector<Vec2> vector2s{{22.83f, 0}, {33.2f, -0.14f}, {22.83f, 11}, {51, -1}};

  void Switch();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Slide(Vec2 door, Vec2 wall, float right);
  void SetRight(float right);
  Routine KeepOpenView();
  Tween doorTween_, wallTween_;
};

}  // namespace tt
