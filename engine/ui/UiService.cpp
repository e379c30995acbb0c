/*
 * Keeps a world's canvases and rect nodes in place, and answers which canvases and graphics exist
 * and in what order canvases draw. Layout runs from a per-frame hook: it places canvases first,
 * then works through the world's list of marked nodes, handing each to LayoutNode. Registries hold
 * Refs that read null once their object is destroyed, so they are pruned before use. The free
 * functions at the end build the camera views, with the overlay view last.
 */
#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/CameraViewSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tt {

UiService::UiService(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Armatures, [this] { Layout(); });
}

// The hook's lambda holds a bare pointer to this service, so it must not outlive it.
UiService::~UiService() { world_.RemoveHook(hook_); }

void UiService::Layout() {
  const Screen& screen = world_.Get<Screen>();
  // Canvases first: each sets its own rectangle, which the rect nodes below are laid out
  // in. A canvas is placed by the screen, not by its parent.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  // Canvases placed above are remembered so that the loop below does not position them again from
  // their parent's rectangle.
  std::vector<const Node*> placed;
  for (const Ref<Canvas>& c : canvases_)
    if (c->enabled() && c->node()->activeInHierarchy()) {
      c->Place(screen.width(), screen.height());
      placed.push_back(c->node());
    }
  // Each rect node is placed from its own data and its parent's rectangle (data too), so
  // the order they are laid out in does not matter. A resized one marks its children,
  // which join the end of the list.
  lastLaidOut_ = 0;
  std::vector<Ref<Node>>& marked = world_.rectsToLayout();
  // Goes by index and rereads the size because marking a child may append to this same vector,
  // which would invalidate iterators; the appended children are handled in this pass.
  for (size_t i = 0; i < marked.size(); ++i) {
    Node* n = marked[i].get();
    // A hidden node is skipped with its marks intact. A node without marks has already been dealt
    // with, for instance by an earlier entry for it.
    if (!n || !n->rectMarks() || !n->activeInHierarchy()) continue;
    if (n->rectMarks() & kRectResized)
      for (const auto& child : n->children())
        if (child->rect()) child->MarkRect(kRectPlace | kRectResized);
    if (std::find(placed.begin(), placed.end(), n) == placed.end()) {
      LayoutNode(*n);
      ++lastLaidOut_;
    }
    n->ClearRectMarks();
  }
  world_.EndRectLayout();
}

void UiService::LayOutAhead(Node& root) {
  const Screen& screen = world_.Get<Screen>();
  root.Walk([&](Node* n) {
    if (auto* canvas = n->GetComponent<Canvas>())
      canvas->Place(screen.width(), screen.height());
    else if (n->rect())
      LayoutNode(*n);
    // Clearing the marks keeps the next Layout from repeating this work, unless something marks
    // the node again.
    n->ClearRectMarks();
    return true;
  });
}

// Reconciles the two positions around the anchor reference. With a reference of (50, 20), a node
// moved to (80, 20) gets the anchored position (30, 0), while an anchored position of (10, 0) puts
// the node at (60, 20). The local z is kept.
void UiService::LayoutNode(Node& node) {
  RectData& rect = *node.rect();
  const Node* parent = node.parent();
  Rect parentRect = parent && parent->rect() ? RectTransform::LocalRect(*parent) : Rect{};
  Vec2 reference = RectTransform::AnchorReference(rect, parentRect);
  Vec3 local = node.localPosition();
  const uint8_t marks = node.rectMarks();
  // Only a move with no placement mark is copied back to the anchored position; in every other
  // case the anchored position decides.
  if ((marks & kRectMoved) && !(marks & kRectPlace)) {
    rect.SetAnchoredPosition(Vec2(local) - reference);
  } else if (Vec2 at = reference + rect.anchoredPosition(); !at.ExactlyEquals(Vec2(local))) {
    node.SetLocalPosition({at.x, at.y, local.z});
  }
}

void UiService::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiService::AddGraphic(Graphic& g) { graphics_.emplace_back(&g); }

void UiService::RemoveGraphic(Graphic& g) {
  std::erase_if(graphics_, [&](const Ref<Graphic>& r) { return !r || r == &g; });
}

// The reference is to the live registry, so adding or removing graphics while looping over it
// invalidates the loop.
const std::vector<Ref<Graphic>>& UiService::graphics() const {
  std::erase_if(graphics_, [](const Ref<Graphic>& r) { return !r; });
  return graphics_;
}

// Collects indices from the node up to its root, then the scene, and reverses them: child 0 of
// root 2 in scene 1 gives {1, 2, 0}. Compared as vectors, a parent sorts before its children. A
// scene not in the list gets the index past the end and sorts last.
std::vector<int> WalkPlace(const Node& node, const std::vector<Scene*>& scenes) {
  std::vector<int> place;
  for (const Node* n = &node; n; n = n->parent()) place.push_back(n->GetSiblingIndex());
  auto scene = std::find(scenes.begin(), scenes.end(), node.scene());
  place.push_back(static_cast<int>(scene - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

std::vector<Canvas*> UiService::CanvasesInDrawOrder() const {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : canvases_)
    if (c->enabled() && c->node()->activeInHierarchy()) out.push_back(c.get());
  if (out.size() < 2) return out;
  std::vector<Scene*> scenes = world_.scenes();
  std::vector<std::pair<Canvas*, std::vector<int>>> placed;
  // The places are worked out once per canvas, rather than in every comparison of the sort.
  for (Canvas* c : out) placed.push_back({c, WalkPlace(*c->node(), scenes)});
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    bool ao = a.first->isOverlay(), bo = b.first->isOverlay();
    // When just one of the two is an overlay, a goes first exactly if b is the overlay.
    if (ao != bo) return bo;
    if (a.first->sortingOrder != b.first->sortingOrder)
      return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  for (size_t i = 0; i < out.size(); ++i) out[i] = placed[i].first;
  return out;
}

CameraView OverlayCameraView(int width, int height) {
  CameraView view;
  // For an 800 x 600 screen the centre lies 400 right of the overlay origin and 300 up, with a
  // half height of 300, so 600 units span 600 pixels.
  view.position = {Canvas::kOverlayOriginX + width * 0.5f, height * 0.5f, -10};
  view.orthographicSize = height * 0.5f;
  view.depth = 1e9f;
  view.pixelWidth = width;
  view.pixelHeight = height;
  // Only seen when no town camera draws first.
  view.background = Color::black();
  return view;
}

void CollectCameraViewsAndOverlay(const World& world, int width, int height,
                                  std::vector<CameraView>& out) {
  CollectCameraViews(world, width, height, out);
  out.push_back(OverlayCameraView(width, height));
}

}  // namespace tt
