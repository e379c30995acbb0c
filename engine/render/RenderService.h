#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/CameraViews.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/World.h"

namespace tt {

/// Draws the world once a frame, in the Render phase: asks the camera source (by default
/// the world's Camera components) for this frame's cameras, collects every draw, orders them
/// (DrawList.h) and feeds the back end. Without a back end it does nothing.
class RenderService : public WorldService {
 public:
  using CameraSource =
      std::function<void(const World&, int width, int height, std::vector<CameraView>& out)>;

  explicit RenderService(World& world);
  ~RenderService() override;

  /// Not owned; it must outlive its use here (set null before destroying it).
  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }
  void SetCameraSource(CameraSource source) { cameraSource_ = std::move(source); }

  /// Draws one frame for these cameras now.
  void RenderFrame(std::span<const CameraView> cameras);
  /// Draws made in the last frame (a clipped draw counts once per clip piece).
  int lastDrawCount() const { return lastDrawCount_; }

 private:
  void DrawItem(const CameraView& camera, const tt::DrawItem& item);
  std::vector<Rect> MaskClips(const CameraView& camera, const tt::DrawItem& item) const;

  World& world_;
  int hook_;
  RenderBackend* backend_ = nullptr;
  CameraSource cameraSource_ = CollectCameraViews;
  std::vector<CameraView> cameras_;
  DrawFrame frame_;
  int lastDrawCount_ = 0;
};

/// The back-end draw of an item seen by the camera; false when it lies wholly outside
/// the target.
bool ToSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out);

}  // namespace tt
