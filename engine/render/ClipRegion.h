#pragma once
#include <span>
#include <vector>

#include "engine/base/Rect.h"

namespace tt {

/// The parts of `from` outside `cut`: up to four rectangles that do not overlap.
std::vector<Rect> SubtractRect(const Rect& from, const Rect& cut);

/// The union of the rectangles as rectangles that do not overlap (so a translucent draw
/// clipped to each in turn covers every pixel once), limited to `area`.
std::vector<Rect> DisjointUnion(std::span<const Rect> rects, const Rect& area);

/// What of `area` lies outside every rectangle, as rectangles that do not overlap.
std::vector<Rect> Complement(std::span<const Rect> rects, const Rect& area);

}  // namespace tt
