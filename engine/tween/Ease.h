#pragma once

#include "engine/reflection/BindFwd.h"

namespace tt {

/// Easing curves of the tweens. Each maps the fraction of a cycle, in [0, 1], to the
/// fraction of the change applied; all start at 0 and end at 1.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBounce, InOutSine };
void BindEnum(EnumBuilder<Ease>& e);

/// The ease a tween gets unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace tt
