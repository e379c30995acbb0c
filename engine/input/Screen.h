#pragma once
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tt {

/// The size in pixels of the surface the world is shown on. The app sets it from the
/// window (and on every resize); cameras take their aspect from it.
class Screen : public WorldService {
 public:
  explicit Screen(World&) {}

  int width() const { return width_; }
  int height() const { return height_; }
  /// Non-positive sizes are refused (logged); the previous size stays.
  void SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
      Log::Error("Screen: refusing the size ", width, "x", height);
      return;
    }
    width_ = width;
    height_ = height;
  }

 private:
  int width_ = 1920;
  int height_ = 1080;
};

}  // namespace tt
