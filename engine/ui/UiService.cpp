#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/CameraViews.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tt {

UiService::UiService(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Armatures, [this] { Layout(); });
}

UiService::~UiService() { world_.RemoveHook(hook_); }

void UiService::Layout() {
  const Screen& screen = world_.Get<Screen>();
  world_.WalkAll([&](Node* n) {
    // A canvas is placed by the screen, not by its parent.
    if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->enabled())
      canvas->Place(screen.width(), screen.height());
    else
      LayoutNode(*n);
    return true;
  });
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
  } else {
    Vec2 at = reference + anchored;
    node.SetLocalPosition({at.x, at.y, local.z});
  }
  synced_[&node] = {Ref<Node>(&node), anchored, Vec2(node.localPosition()), reference};
}

void UiService::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

namespace {
// Where a node stands in the scene walk: its scene, then the sibling index of each of its
// ancestors from the root down.
std::vector<int> WalkPlace(const Node& node, const std::vector<Scene*>& scenes) {
  std::vector<int> place;
  for (const Node* n = &node; n; n = n->parent()) place.push_back(n->GetSiblingIndex());
  auto scene = std::find(scenes.begin(), scenes.end(), node.scene());
  place.push_back(static_cast<int>(scene - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}
}  // namespace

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
