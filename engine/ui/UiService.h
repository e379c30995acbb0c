#pragma once
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/CameraView.h"
#include "engine/scene/World.h"

namespace tt {

class Canvas;
class Node;
class TextRasterizer;

/// Per-world UI upkeep. After the tweens of every frame it places each canvas for the
/// world's Screen and lays out every rect node. The anchored position and the local position of
/// a rect node are two views of one place: whichever was changed since the last layout
/// wins (a tween moving the node updates its anchored position; setting the anchored
/// position, or resizing the parent, moves the node).
class UiService : public WorldService {
 public:
  explicit UiService(World& world);
  ~UiService() override;

  /// Not owned; null leaves texts undrawn.
  void SetTextRasterizer(TextRasterizer* r) { text_ = r; }
  TextRasterizer* textRasterizer() const { return text_; }

  /// Runs the layout now (also done every frame).
  void Layout();

  /// Enabled canvases on active nodes, in drawing order (camera-space ones first, then
  /// overlays; each by sorting order, then place in the scene).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  /// Every canvas signs in when it wakes, so finding them walks no node: the pointer
  /// raycast asks for them once a pointer a frame.
  void Register(Canvas& canvas);

 private:
  struct Synced {
    Ref<Node> node;
    Vec2 anchored;
    Vec2 local;
    Vec2 reference;
  };
  void LayoutNode(Node& node);

  World& world_;
  int hook_;
  TextRasterizer* text_ = nullptr;
  std::unordered_map<const Node*, Synced> synced_;
  mutable std::vector<Ref<Canvas>> canvases_;  // destroyed ones read null and are dropped
};

/// The view that draws screen-space overlay canvases: one world unit per pixel of a
/// width x height screen, drawn after every camera.
CameraView OverlayCameraView(int width, int height);
/// The world's cameras, then the overlay view: what the program draws each frame.
void CollectCameraViewsAndOverlay(const World& world, int width, int height,
                                  std::vector<CameraView>& out);

}  // namespace tt
