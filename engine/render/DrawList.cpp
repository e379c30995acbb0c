/*
 * Turns a frame's items into one flat list of camera and item index pairs, in painting order. The
 * items are sorted once by sort path, and the sorted sequence is then walked again for each
 * camera, lowest depth first, leaving out items on layers that camera does not see.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace tt {
namespace {

// -1 when a is behind b, 1 when in front, 0 when the keys tie.
int Compare(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer ? -1 : 1;
  if (a.order != b.order) return a.order < b.order ? -1 : 1;
  if (a.z != b.z) return a.z > b.z ? -1 : 1;
  if (a.sceneIndex != b.sceneIndex) return a.sceneIndex < b.sceneIndex ? -1 : 1;
  return 0;
}

}  // namespace

bool DrawsBefore(const SortPath& a, const SortPath& b) {
  int n = std::min(a.depth, b.depth);
  for (int i = 0; i < n; ++i)
    if (int c = Compare(a.keys[i], b.keys[i])) return c < 0;
  // When all shared keys tie, the shorter path goes first, behind the contents of the group it
  // ties with. Equal depths give false, as the strict ordering that the sort requires.
  return a.depth < b.depth;
}

std::vector<DrawCall> BuildDrawList(std::span<const CameraView> cameras,
                                    std::span<const DrawItem> items) {
  std::vector<int> cameraOrder(cameras.size());
  std::iota(cameraOrder.begin(), cameraOrder.end(), 0);
  std::stable_sort(cameraOrder.begin(), cameraOrder.end(),
                   [&](int a, int b) { return cameras[a].depth < cameras[b].depth; });

  std::vector<int> sorted(items.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](int a, int b) { return DrawsBefore(items[a].path, items[b].path); });

  std::vector<DrawCall> out;
  out.reserve(items.size() * cameras.size());
  for (int c : cameraOrder)
    for (int i : sorted)
      if (cameras[c].Sees(items[i].nodeLayer)) out.push_back({c, i});
  return out;
}

}  // namespace tt
