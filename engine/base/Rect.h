/*
 * A rectangle value with corner, centre and hit tests, which assume that width and height are not
 * negative.
 */
#pragma once
#include "engine/base/Vec2.h"

namespace tt {

/// Axis-aligned rectangle from its minimum corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  Vec2 size() const { return {width, height}; }
  bool Contains(Vec2 p) const {
    // The minimum edges are inside and the maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace tt
