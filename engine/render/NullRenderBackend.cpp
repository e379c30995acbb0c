/*
 * Records sprite draws in place of painting them, each paired with the clip in force when it
 * arrived. Draws gather in a working list that readers see only once the frame has ended.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/base/Log.h"

namespace tt {

void NullRenderBackend::BeginFrame(Color clear) {
  current_.clear();
  clip_.reset();
  clear_ = clear;
}

void NullRenderBackend::SetClip(const Rect* rect) {
  if (rect)
    clip_ = *rect;
  else
    clip_.reset();
}

void NullRenderBackend::DrawSprite(const SpriteDraw& draw) { current_.push_back({draw, clip_}); }

void NullRenderBackend::EndFrame() {
  // The swap also hands the older buffer back for reuse; BeginFrame empties it.
  lastFrame_.swap(current_);
  lastClear_ = clear_;
  ++frames_;
}

bool NullRenderBackend::ReadPixels(PixelImage&) {
  Log::Error("The null renderer has no pixels to read");
  return false;
}

bool NullRenderBackend::SaveScreenshot(const std::string& pngPath) {
  Log::Error("The null renderer cannot save the screenshot \"", pngPath, "\"");
  return false;
}

}  // namespace tt
