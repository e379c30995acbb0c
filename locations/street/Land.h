#pragma once
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Collider2D;

/// The road piece that closes the road into a loop. It stands at the end the car is
/// heading for (the wrap points move it there); when the car drives out of its far side,
/// the car is its child and the piece jumps to the other end of the road, car and all.
class Land : public Component {
 public:
  static void Bind(TypeBuilder<Land>& t);

  Vec2 EnterPos, ExitPos;

  // The two ends of the road. The piece and the wrap points write slightly different
  // heights at each end (the points' heights are the other pair).
  static constexpr Vec3 kRightEnd{388.1624f, -4.633983f, 0};
  static constexpr Vec3 kLeftEnd{-63.95808f, -4.604985f, 0};
  static constexpr Vec3 kPointRightEnd{388.1624f, -4.604985f, 0};
  static constexpr Vec3 kPointLeftEnd{-63.95808f, -4.633983f, 0};

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace tt
