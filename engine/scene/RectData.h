#pragma once
#include "engine/base/Vec2.h"

namespace tt {

/// The rectangle part of a rect transform: anchors and pivot are fractions of the
/// parent's rectangle; the layout itself is computed by engine/ui.
struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

}  // namespace tt
