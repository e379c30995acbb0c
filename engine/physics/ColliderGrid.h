#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Bounds.h"

namespace tt {

/// A broad phase over the picture plane: each entry (a small integer id) is filed under
/// the square cells of a uniform grid that its bounds cover in x and y, so the entries
/// whose bounds may hold a point are found from one cell. Entries too big for a few
/// cells (backgrounds), or with bounds that are not finite, are kept on one list that
/// every question includes.
class ColliderGrid {
 public:
  /// Files `id` under `bounds`, or moves it there when it was filed before.
  void File(int id, const Bounds& bounds);
  void Unfile(int id);
  /// Every filed id whose bounds may hold the point (x, y), each once, in no set order.
  void Near(float x, float y, std::vector<int>& out) const;

 private:
  struct Place {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered; x1 < x0 when not in cells
    bool wide = false;
    bool filed = false;
  };
  static constexpr float kCell = 1.0f;  // world units: about one small thing's size
  static constexpr int kMaxCells = 64;
  static uint64_t Key(int x, int y);
  static int CellOf(float v);
  void Remove(int id, const Place& p);

  std::vector<Place> places_;
  std::unordered_map<uint64_t, std::vector<int>> cells_;
  std::vector<int> wide_;
};

}  // namespace tt
