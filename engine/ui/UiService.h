#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/CameraView.h"
#include "engine/scene/World.h"

namespace tt {

class Canvas;
class Graphic;
class Node;
class Scene;
class TextRasterizer;

/// Per-world UI upkeep. After the tweens of every frame it places each enabled canvas on
/// an active node for the world's Screen and lays out the rect nodes whose rectangles
/// changed (their setters, a move of the node, a new parent or a resized parent mark them,
/// Node::MarkRect); marked nodes that are hidden (a place not in view) wait until they
/// are shown. So a frame in which no rectangle changed lays out nothing, and canvases and
/// graphics are kept in registries: the upkeep costs what changed, not the world's nodes.
/// The anchored position and the local position of a rect node are two views of one
/// place: whichever was changed since the last layout wins, the anchored one when both
/// were (a tween moving the node updates its anchored position; setting the anchored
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
  /// Lays out a subtree that is not shown yet (a scene built and held) as it will be once
  /// shown: its canvases placed for the screen and every rect node under them, hidden ones
  /// included, so that the pictures it will draw can be made ahead at their sizes.
  void LayOutAhead(Node& root);
  /// Rect nodes the last Layout placed (canvases aside).
  int lastLaidOut() const { return lastLaidOut_; }

  /// Enabled canvases on active nodes, in drawing order (camera-space ones first, then
  /// overlays; each by sorting order, then place in the scene).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  /// Every canvas signs in when it wakes, so finding them walks no node: the pointer
  /// raycast asks for them once a frame.
  void Register(Canvas& canvas);
  /// Graphics sign in while enabled on an active node: the pointer raycast's targets.
  void AddGraphic(Graphic& g);
  void RemoveGraphic(Graphic& g);
  /// The graphics signed in (destroyed ones already dropped), in no set order.
  const std::vector<Ref<Graphic>>& graphics() const;

 private:
  void LayoutNode(Node& node);

  World& world_;
  int hook_;
  TextRasterizer* text_ = nullptr;
  int lastLaidOut_ = 0;
  mutable std::vector<Ref<Canvas>> canvases_;  // destroyed ones read null and are dropped
  mutable std::vector<Ref<Graphic>> graphics_;
};

/// Where a node stands in the walk of the scenes (its scene, then the sibling index of
/// each of its ancestors from the root down): of two places, the greater is drawn later.
std::vector<int> WalkPlace(const Node& node, const std::vector<Scene*>& scenes);

/// The view that draws screen-space overlay canvases: one world unit per pixel of a
/// width x height screen, drawn after every camera.
CameraView OverlayCameraView(int width, int height);
/// The world's cameras, then the overlay view: what the program draws each frame.
void CollectCameraViewsAndOverlay(const World& world, int width, int height,
                                  std::vector<CameraView>& out);

}  // namespace tt
