#pragma once
#include <cstdint>

namespace tt {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

/// True when a node on `layer` is in `mask` (bit n stands for layer n).
inline bool InLayerMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
}

}  // namespace tt
