#pragma once
#include <span>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"

namespace tt {

struct DrawCall {
  int camera;  ///< index into the cameras given
  int item;    ///< index into the items given
};

/// The frame's draws in order: cameras by depth (equal depths keep their given order),
/// each with the items its culling mask lets through, sorted by their sort paths.
std::vector<DrawCall> BuildDrawList(std::span<const CameraView> cameras,
                                    std::span<const DrawItem> items);

/// True when `a` draws before (behind) `b`.
bool DrawsBefore(const SortPath& a, const SortPath& b);

}  // namespace tt
