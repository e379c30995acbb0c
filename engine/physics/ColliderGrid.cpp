/*
 * Keeps ids in a hash map of grid cells, so a point question reads one cell and the wide list.
 * places_ remembers what each id covers, which lets File skip a box whose cells are unchanged and
 * lets Remove visit exactly the cells that were filled. The three containers must therefore change
 * together.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace tt {

// The cast to uint32_t stops a negative y from sign-extending over x's half: (0, -1) gives
// 0x00000000FFFFFFFF.
uint64_t ColliderGrid::Key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

// Floor rather than truncation: -0.5 belongs to cell -1, not to cell 0 with 0.5.
int ColliderGrid::CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

void ColliderGrid::File(int id, const Bounds& bounds) {
  if (id >= static_cast<int>(places_.size())) places_.resize(id + 1);
  Place next;
  next.filed = true;
  const Vec3 lo = bounds.min(), hi = bounds.max();
  // Also false for NaN; beyond a million units a box is kept with the wide ones.
  const bool finite = std::fabs(lo.x) < 1e6f && std::fabs(lo.y) < 1e6f && std::fabs(hi.x) < 1e6f &&
                      std::fabs(hi.y) < 1e6f;
  if (finite) {
    next.x0 = CellOf(lo.x), next.y0 = CellOf(lo.y);
    next.x1 = CellOf(hi.x), next.y1 = CellOf(hi.y);
  }
  // A box from 0.5 to 8.5 on both axes covers 9 x 9 = 81 cells and goes wide. The product is
  // 64-bit because spans near two million cells would overflow an int.
  next.wide = !finite || int64_t(next.x1 - next.x0 + 1) * (next.y1 - next.y0 + 1) > kMaxCells;
  Place& was = places_[id];
  if (was.filed && was.wide == next.wide &&
      (next.wide ||
       (was.x0 == next.x0 && was.y0 == next.y0 && was.x1 == next.x1 && was.y1 == next.y1)))
    return;
  if (was.filed) Remove(id, was);
  if (next.wide) {
    wide_.push_back(id);
  } else {
    for (int x = next.x0; x <= next.x1; ++x)
      for (int y = next.y0; y <= next.y1; ++y) cells_[Key(x, y)].push_back(id);
  }
  places_[id] = next;
}

void ColliderGrid::Remove(int id, const Place& p) {
  if (p.wide) {
    std::erase(wide_, id);
    return;
  }
  for (int x = p.x0; x <= p.x1; ++x)
    for (int y = p.y0; y <= p.y1; ++y) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      std::erase(it->second, id);
      if (it->second.empty()) cells_.erase(it);
    }
}

void ColliderGrid::Unfile(int id) {
  if (id < 0 || id >= static_cast<int>(places_.size()) || !places_[id].filed) return;
  Remove(id, places_[id]);
  places_[id] = {};
}

void ColliderGrid::Near(float x, float y, std::vector<int>& out) const {
  out.insert(out.end(), wide_.begin(), wide_.end());
  // Filed cells lie within a million units: a point beyond meets none of them.
  if (!(std::fabs(x) < 1e6f) || !(std::fabs(y) < 1e6f)) return;
  auto it = cells_.find(Key(CellOf(x), CellOf(y)));
  if (it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

}  // namespace tt
