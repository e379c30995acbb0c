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

UiService::~UiService() { world_.RemoveHook(hook_); }

void UiService::Layout() {
  const Screen& screen = world_.Get<Screen>();
  // Canvases first: each sets its own rectangle, which the rect nodes below are laid out
  // in. A canvas is placed by the screen, not by its parent.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<const Node*> placed;
  for (const Ref<Canvas>& c : canvases_)
    if (c->enabled() && c->node()->activeInHierarchy()) {
      c->Place(screen.width(), screen.height());
      placed.push_back(c->node());
    }
  // Each rect node is placed from its own data and its parent's rectangle (data too), so
  // the order they are laid out in does not matter.
  std::vector<Ref<Node>>& rects = world_.rectNodes();
  std::erase_if(rects, [](const Ref<Node>& n) { return !n; });
  for (const Ref<Node>& ref : rects) {
    Node* n = ref.get();
    if (n->activeInHierarchy() && std::find(placed.begin(), placed.end(), n) == placed.end())
      LayoutNode(*n);
  }
  std::erase_if(synced_, [](const auto& kv) { return !kv.second.node; });
}

void UiService::LayoutNode(Node& node) {
  if (!node.rect()) return;
  const Node* parent = node.parent();
  Rect parentRect = parent && parent->rect() ? RectTransform::LocalRect(*parent) : Rect{};
  Vec2 reference = RectTransform::AnchorReference(*node.rect(), parentRect);
  Vec2& anchored = node.rect()->anchoredPosition;
  Vec3 local = node.localPosition();
  auto it = synced_.find(&node);
  bool known = it != synced_.end() && it->second.node == &node;
  bool localMoved =
      known && !(Vec2(local) == it->second.local) && anchored.ExactlyEquals(it->second.anchored);
  if (localMoved) {
    anchored = Vec2(local) - reference;
  } else if (Vec2 at = reference + anchored; !at.ExactlyEquals(Vec2(local))) {
    // Laid out every frame: only a real change may mark the node and what hangs below.
    node.SetLocalPosition({at.x, at.y, local.z});
  }
  synced_[&node] = {Ref<Node>(&node), anchored, Vec2(node.localPosition()), reference};
}

void UiService::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiService::AddGraphic(Graphic& g) { graphics_.emplace_back(&g); }

void UiService::RemoveGraphic(Graphic& g) {
  std::erase_if(graphics_, [&](const Ref<Graphic>& r) { return !r || r == &g; });
}

const std::vector<Ref<Graphic>>& UiService::graphics() const {
  std::erase_if(graphics_, [](const Ref<Graphic>& r) { return !r; });
  return graphics_;
}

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
  for (Canvas* c : out) placed.push_back({c, WalkPlace(*c->node(), scenes)});
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    bool ao = a.first->isOverlay(), bo = b.first->isOverlay();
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
