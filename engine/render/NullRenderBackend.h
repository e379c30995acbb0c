#pragma once
#include <optional>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace tt {

/// Draws nothing; keeps the last frame's draws (with the clip each was given) so that
/// headless runs and tests can see what would have been drawn.
class NullRenderBackend : public RenderBackend {
 public:
  NullRenderBackend(int width = 1920, int height = 1080) : width_(width), height_(height) {}

  struct Recorded {
    SpriteDraw draw;
    std::optional<Rect> clip;
  };
  const std::vector<Recorded>& lastFrame() const { return lastFrame_; }
  Color lastClear() const { return lastClear_; }
  int framesDrawn() const { return frames_; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void BeginFrame(Color clear) override;
  void SetClip(const Rect* rect) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void EndFrame() override;
  bool ReadPixels(PixelImage& out) override;
  bool SaveScreenshot(const std::string& pngPath) override;

 private:
  int width_, height_;
  std::vector<Recorded> current_, lastFrame_;
  std::optional<Rect> clip_;
  Color clear_, lastClear_;
  int frames_ = 0;
};

}  // namespace tt
