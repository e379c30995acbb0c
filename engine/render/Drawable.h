#pragma once
#include "engine/render/DrawItem.h"

namespace tt {

/// Receives the draws of one drawable while the scene is walked.
class DrawSink {
 public:
  virtual ~DrawSink() = default;
  /// Adds a draw of the node being visited. Its sortingLayer, sortingOrder and mask
  /// come from the drawable; the node's layer, z, place in the scene and sorting groups
  /// are filled in here.
  virtual void Add(const DrawItem& item) = 0;
};

/// Implemented by components that draw (sprites, particles, world-space images and
/// text), so that everything on screen goes through one ordered draw list. Called once
/// a frame for an enabled component on an active node.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void CollectDraws(DrawSink& sink) const = 0;
};

}  // namespace tt
