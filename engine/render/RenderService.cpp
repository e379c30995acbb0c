/*
 * Turns collected draw items into back-end sprite draws for each camera and decides which are
 * drawn and which only prepared. The world's Render hook refills the camera list and calls
 * RenderFrame, which collects and orders the items, then splits the ordered calls at the index
 * FrontCover gives. Warm-up requests wait in a queue until a frame or PrepareNow runs them, since
 * picture sizes depend on the cameras of that moment. Subtree walks fill warmFrame_, not frame_,
 * so warm-ups run inside a frame leave the item indices held by its calls valid.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ClipRegion.h"
#include "engine/render/DrawList.h"

namespace tt {
namespace {

/// How many view sizes beyond the view pictures are made ahead.
constexpr float kWarmReach = 4;

}  // namespace

RenderService::RenderService(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Render, [this] {
    if (!backend_) return;
    cameras_.clear();
    if (cameraSource_) cameraSource_(world_, backend_->width(), backend_->height(), cameras_);
    RenderFrame(cameras_);
  });
}

// The hook's lambda holds `this`, so the world must drop it before the service is gone.
RenderService::~RenderService() { world_.RemoveHook(hook_); }

// The item's pivot counts y from the bottom and the target from the top, hence 1 - pivot.y. At 100
// pixels per unit a 2 by 1 item with pivot (0.5, 0.25) gets a 200 by 100 quad with its centre at
// (100, 75); a pivot landing on pixel (400, 300) puts dest at (300, 225).
void PlaceSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out) {
  const float k = camera.pixelsPerUnit();
  const Vec2 at = camera.WorldToPixel(item.position);
  const float w = item.size.x * k, h = item.size.y * k;
  out.texture = item.texture;
  out.source = item.source;
  out.center = {item.pivot.x * w, (1 - item.pivot.y) * h};
  out.dest = {at.x - out.center.x, at.y - out.center.y, w, h};
  out.angle = -item.rotation;
  out.flipX = item.flipX;
  out.flipY = item.flipY;
  out.color = item.color;
}

bool ToSpriteDraw(const CameraView& camera, const DrawItem& item, SpriteDraw& out) {
  const float k = camera.pixelsPerUnit();
  const Vec2 at = camera.WorldToPixel(item.position);
  const float w = item.size.x * k, h = item.size.y * k;
  // Reject by the circle around the pivot that holds the quad at any rotation.
  const float reach = std::hypot(std::max(item.pivot.x, 1 - item.pivot.x) * w,
                                 std::max(item.pivot.y, 1 - item.pivot.y) * h);
  // A 60 by 80 quad with a centred pivot has a reach of hypot(30, 40) = 50: a pivot at x = -50 is
  // kept, one at -51 is rejected.
  if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > camera.pixelWidth ||
      at.y - reach > camera.pixelHeight)
    return false;
  PlaceSpriteDraw(camera, item, out);
  return true;
}

std::vector<Rect> RenderService::MaskClips(const CameraView& camera,
                                           const tt::DrawItem& item) const {
  std::vector<Rect> areas;
  for (const MaskArea& m : frame_.masks) {
    if (!camera.Sees(m.nodeLayer) || !MaskApplies(m, item)) continue;
    Vec2 lo = camera.WorldToPixel(m.corners[0]), hi = lo;
    for (const Vec3& c : m.corners) {
      Vec2 p = camera.WorldToPixel(c);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The upright box around the projected corners, so a rotated mask clips to more than its own
    // outline.
    areas.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
  // The pieces must not overlap: DrawItem draws the sprite once per piece, and a translucent one
  // would blend twice in a shared area.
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
  for (const Rect& clip : MaskClips(camera, item)) {
    backend_->SetClip(&clip);
    backend_->DrawSprite(draw);
    ++lastDrawCount_;
  }
  // A clip holds until it is lifted; left set, it would cut the unmasked draws that follow.
  backend_->SetClip(nullptr);
}

void RenderService::Prepare(const CameraView& camera, const tt::DrawItem& item, bool keep) {
  SpriteDraw draw;
  // Placed without ToSpriteDraw's rejection, as items outside the view are prepared too.
  PlaceSpriteDraw(camera, item, draw);
  // A place is a few views wide: what lies that far off is made ahead too. Farther is
  // no place's (a canvas not yet laid out puts its images far off, at giant sizes).
  const float w = static_cast<float>(camera.pixelWidth), h = static_cast<float>(camera.pixelHeight);
  const Rect& d = draw.dest;
  // For a view 1000 pixels wide, a quad passes if its right edge is at -4000 or more, its left
  // edge at 5000 or less and its width at most 4000.
  if (d.x + d.width < -kWarmReach * w || d.x > (1 + kWarmReach) * w ||
      d.y + d.height < -kWarmReach * h || d.y > (1 + kWarmReach) * h || d.width > kWarmReach * w ||
      d.height > kWarmReach * h)
    return;
  backend_->Prepare(draw, keep);
}

void RenderService::Prepare(std::span<const CameraView> cameras, const tt::DrawItem& item,
                            bool keep) {
  for (const CameraView& camera : cameras)
    if (camera.Sees(item.nodeLayer)) Prepare(camera, item, keep);
}

size_t RenderService::FrontCover(std::span<const CameraView> cameras,
                                 std::span<const DrawCall> calls) const {
  for (size_t i = calls.size(); i-- > 0;) {
    const CameraView& camera = cameras[calls[i].camera];
    const tt::DrawItem& item = frame_.items[calls[i].item];
    // A mask or a translucent tint would let things behind show, and a rotated quad does not fill
    // its dest rectangle.
    if (item.mask != MaskInteraction::None || item.color.a < 1 || item.rotation != 0) continue;
    SpriteDraw draw;
    PlaceSpriteDraw(camera, item, draw);
    const Rect& d = draw.dest;
    if (d.x <= 0 && d.y <= 0 && d.x + d.width >= camera.pixelWidth &&
        d.y + d.height >= camera.pixelHeight && backend_->IsOpaque(draw))
      return i;
  }
  // 0 also stands for a cover at the first call; either way no call lies behind it and all are
  // drawn.
  return 0;
}

void RenderService::WarmUp(const Node& root, bool hiddenToo, bool keep) {
  // Requests stay queued while there is no back end; RunWarmUps passes over those whose root reads
  // null by then.
  warmUps_.push_back({const_cast<Node*>(&root), hiddenToo, keep});
}

void RenderService::LetGo(const Node& root, bool hiddenToo) {
  if (!backend_) return;
  CollectSubtreeDraws(root, hiddenToo, warmFrame_);
  for (const tt::DrawItem& item : warmFrame_.items)
    if (item.texture) backend_->LetGo(*item.texture);
}

void RenderService::RunWarmUps(std::span<const CameraView> cameras) {
  // The list is taken out first, so each request runs once.
  auto requests = std::move(warmUps_);
  warmUps_.clear();
  for (const WarmRequest& r : requests) {
    if (!r.root) continue;
    CollectSubtreeDraws(*r.root, r.hiddenToo, warmFrame_);
    for (const tt::DrawItem& item : warmFrame_.items) Prepare(cameras, item, r.keep);
  }
}

void RenderService::PrepareNow() {
  if (!backend_) return;
  cameras_.clear();
  if (cameraSource_) cameraSource_(world_, backend_->width(), backend_->height(), cameras_);
  RunWarmUps(cameras_);
  CollectDraws(world_, frame_);
  for (const tt::DrawItem& item : frame_.items) Prepare(cameras_, item, false);
  // Comes last, so that it waits for the warm-ups as well as the world's own items.
  backend_->FinishPreparing();
}

void RenderService::RenderFrame(std::span<const CameraView> cameras) {
  if (!backend_) return;
  lastDrawCount_ = 0;
  CollectDraws(world_, frame_);
  auto calls = BuildDrawList(cameras, frame_.items);
  // The deepest camera clears; the ones after it draw over.
  Color clear = Color::black();
  // Of cameras with equal depth the first gives the background; with no cameras the frame is just
  // cleared to black.
  if (!cameras.empty())
    clear = std::min_element(cameras.begin(), cameras.end(), [](auto& a, auto& b) {
              return a.depth < b.depth;
            })->background;
  backend_->BeginFrame(clear);
  RunWarmUps(cameras);
  const size_t cover = FrontCover(cameras, calls);
  // With five calls and a cover at index 3, calls 0 to 2 are prepared and 3 and 4 drawn.
  for (size_t i = 0; i < cover; ++i)
    Prepare(cameras[calls[i].camera], frame_.items[calls[i].item], false);
  for (size_t i = cover; i < calls.size(); ++i)
    DrawItem(cameras[calls[i].camera], frame_.items[calls[i].item]);
  backend_->EndFrame();
}

}  // namespace tt
