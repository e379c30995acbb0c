/*
 * Carries a frame from the world to the back end. The hook gathers the cameras, then RenderFrame
 * collects the draws, has them ordered into calls and passes them on between BeginFrame and
 * EndFrame. Each call is converted to target pixels, dropped when it falls outside the camera's
 * picture, and, if masked, repeated once per clip rectangle. The masks come from frame_, so it
 * must be refilled before the calls are drawn.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ClipRegion.h"
#include "engine/render/DrawList.h"

namespace tt {

RenderService::RenderService(World& world) : world_(world) {
  // The callback captures this, so the destructor has to remove it, and the world must outlive the
  // service.
  hook_ = world_.AddHook(Phase::Render, [this] {
    if (!backend_) return;
    cameras_.clear();
    if (cameraSource_) cameraSource_(world_, backend_->width(), backend_->height(), cameras_);
    RenderFrame(cameras_);
  });
}

RenderService::~RenderService() { world_.RemoveHook(hook_); }

bool ToSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out) {
  const float k = camera.pixelsPerUnit();
  const Vec2 at = camera.WorldToPixel(item.position);
  const float w = item.size.x * k, h = item.size.y * k;
  // Reject by the circle around the pivot that holds the quad at any rotation.
  const float reach = std::hypot(std::max(item.pivot.x, 1 - item.pivot.x) * w,
                                 std::max(item.pivot.y, 1 - item.pivot.y) * h);
  // A quad of 100 by 100 pixels with a centred pivot has a reach of about 71, so it is dropped
  // once the pivot is further than that beyond an edge.
  if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > camera.pixelWidth ||
      at.y - reach > camera.pixelHeight)
    return false;
  out.texture = item.texture;
  out.source = item.source;
  // The pivot is measured from the bottom while target y runs down, hence the inverted y here and
  // the negated angle below.
  out.center = {item.pivot.x * w, (1 - item.pivot.y) * h};
  out.dest = {at.x - out.center.x, at.y - out.center.y, w, h};
  out.angle = -item.rotation;
  out.flipX = item.flipX;
  out.flipY = item.flipY;
  out.color = item.color;
  return true;
}

std::vector<Rect> RenderService::MaskClips(const CameraView& camera,
                                           const tt::DrawItem& item) const {
  std::vector<Rect> areas;
  for (const MaskArea& m : frame_.masks) {
    if (!camera.Sees(m.nodeLayer) || !MaskApplies(m, item)) continue;
    // Clips are upright rectangles, so a mask turned on screen counts as the box around its
    // projected corners.
    Vec2 lo = camera.WorldToPixel(m.corners[0]), hi = lo;
    for (const Vec3& c : m.corners) {
      Vec2 p = camera.WorldToPixel(c);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    areas.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
  return item.mask == MaskInteraction::VisibleInsideMask ? DisjointUnion(areas, camera.pixelRect())
                                                         : Complement(areas, camera.pixelRect());
}

void RenderService::DrawItem(const CameraView& camera, const tt::DrawItem& item) {
  SpriteDraw draw;
  if (!ToSpriteDraw(camera, item, draw)) return;
  if (item.mask == MaskInteraction::None) {
    backend_->DrawSprite(draw);
    ++lastDrawCount_;
    return;
  }
  // The pieces must not overlap, or a translucent sprite would be blended twice where they do.
  for (const Rect& clip : MaskClips(camera, item)) {
    backend_->SetClip(&clip);
    backend_->DrawSprite(draw);
    ++lastDrawCount_;
  }
  // Without this the next unmasked item would still be limited to the last piece.
  backend_->SetClip(nullptr);
}

void RenderService::RenderFrame(std::span<const CameraView> cameras) {
  if (!backend_) return;
  lastDrawCount_ = 0;
  CollectDraws(world_, frame_);
  auto calls = BuildDrawList(cameras, frame_.items);
  // The deepest camera clears; the ones after it draw over.
  Color clear = Color::black();
  if (!cameras.empty())
    clear = std::min_element(cameras.begin(), cameras.end(), [](auto& a, auto& b) {
              // Among equal depths min_element returns the first, the same camera that the stable
              // sort in BuildDrawList draws first.
              return a.depth < b.depth;
            })->background;
  backend_->BeginFrame(clear);
  for (const DrawCall& call : calls) DrawItem(cameras[call.camera], frame_.items[call.item]);
  backend_->EndFrame();
}

}  // namespace tt
