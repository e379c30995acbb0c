#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/input/Screen.h"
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

std::vector<Canvas*> UiService::CanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  world_.WalkAll([&](Node* n) {
    if (!n->activeInHierarchy()) return false;
    if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) out.push_back(c);
    return true;
  });
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    bool ao = a->isOverlay(), bo = b->isOverlay();
    if (ao != bo) return bo;
    return a->sortingOrder < b->sortingOrder;
  });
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

}  // namespace tt
