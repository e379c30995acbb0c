#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {
class Image;
class Node;
}  // namespace tt

namespace tt::Util {

enum class Direction { up = 0, down = 1, left = 2, right = 3 };

/// Small movement and fade helpers. The fade needs a `UI_Util` component in the scene
/// to advance it.
class UI_Util : public Component {
 public:
  static inline float Speed = 0;
  static inline bool Begin = false;
  static inline Ref<Image> image;

  static void Bind(TypeBuilder<UI_Util>& t);

  /// One unit a second in the direction; `Speed` is not applied.
  static void Move(Node* Tf, float Speed, Direction direction);
  /// Moves towards `Pos` by at most `Speed`.
  static void MoveToPiont(Node* Tf, Vec3 Pos, float Speed);
  /// Starts fading `image` in from transparent at `speed` alpha a second.
  static void ImageChange(Image* image, float speed);
  static void MoveOfDistance() {}

 protected:
  void Update() override;
};

}  // namespace tt::Util
