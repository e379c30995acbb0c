#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/CameraViewSource.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/World.h"

namespace tt {

/// Draws the world once a frame, in the Render phase: asks the camera source (by default
/// the world's Camera components) for this frame's cameras, collects every draw, orders them
/// (DrawList.h) and feeds the back end. Without a back end it does nothing.
///
/// What a wholly opaque draw covering the whole target hides (a loading panel) is not
/// drawn: its pictures are prepared instead, those outside the view too, so that they
/// are made while the cover shows and the frame that uncovers them makes none.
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
  /// Has the pictures under `root` made ahead, at the sizes the next frame's cameras would
  /// draw them: its own flag aside, of the nodes active below it, or with `hiddenToo` of
  /// every node. With `keep` they stay made (pictures to keep warm).
  void WarmUp(const Node& root, bool hiddenToo, bool keep);
  /// The pictures a WarmUp of the same subtree kept may be dropped again once unused
  /// (at once; a later WarmUp with `keep` keeps them again).
  void LetGo(const Node& root, bool hiddenToo);
  /// Makes, and waits for, the pictures the world would draw now: for start-up, so that
  /// the first frame shows without making any.
  void PrepareNow();
  /// Draws made in the last frame (a clipped draw counts once per clip piece).
  int lastDrawCount() const { return lastDrawCount_; }

 private:
  void DrawItem(const CameraView& camera, const tt::DrawItem& item);
  void Prepare(const CameraView& camera, const tt::DrawItem& item, bool keep);
  void Prepare(std::span<const CameraView> cameras, const tt::DrawItem& item, bool keep);
  /// The index of the front-most call whose draw covers the whole target opaquely; 0
  /// when none does.
  size_t FrontCover(std::span<const CameraView> cameras, std::span<const DrawCall> calls) const;
  void RunWarmUps(std::span<const CameraView> cameras);
  std::vector<Rect> MaskClips(const CameraView& camera, const tt::DrawItem& item) const;

  World& world_;
  int hook_;
  RenderBackend* backend_ = nullptr;
  CameraSource cameraSource_ = CollectCameraViews;
  std::vector<CameraView> cameras_;
  DrawFrame frame_;
  DrawFrame warmFrame_;
  struct WarmRequest {
    Ref<Node> root;
    bool hiddenToo;
    bool keep;
  };
  std::vector<WarmRequest> warmUps_;
  int lastDrawCount_ = 0;
};

/// The back-end draw of an item seen by the camera, wherever it lies.
void PlaceSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out);
/// The same; false when it lies wholly outside the target.
bool ToSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out);

}  // namespace tt
