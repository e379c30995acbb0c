/*
 * Turns each frame's pointer samples into enter, exit, down, up, click and drag callbacks. The
 * Input hook fills samples_ and passes them to Process, which keeps one Pointer per id in
 * pointers_ across frames. Step first updates the hover by raycast, then compares the sampled
 * button state with the stored one to press, drag or release. Callbacks go through Send, which
 * copes with handlers that vanish midway. A pointer that is no longer sampled is released, leaves
 * its element and is forgotten.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace tt {
namespace {

// Handlers are found by dynamic_cast, as the callback interfaces are not component types. Disabled
// components do not count, so the search in FindHandler passes on to the parent.
template <class H>
bool HasHandler(const Node* n) {
  if (!n->activeInHierarchy()) return false;
  for (const auto& c : n->components())
    if (c->enabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

template <class H>
Node* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->parent())
    if (HasHandler<H>(n)) return n;
  return nullptr;
}

/// Calls `fn` on every enabled handler of the node; handlers may destroy or change things.
template <class H, class F>
void Send(const Ref<Node>& target, F&& fn) {
  Node* n = target.get();
  if (!n || !n->activeInHierarchy()) return;
  // Refs are gathered before the first call because a callback may change the component list. Each
  // is checked again just before its turn, so one destroyed or disabled by an earlier handler is
  // skipped.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : n->components())
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    if (c && c->enabled() && c->node()->activeInHierarchy()) fn(*dynamic_cast<H*>(c));
  }
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  world_.Get<Input>();  // its Input hook must come first
  hook_ = world_.AddHook(Phase::Input, [this] {
    samples_.clear();
    if (source_)
      source_(samples_);
    else
      PointersFromInput(world_, samples_);
    Process(samples_);
  });
}

void EventSystem::PointersFromInput(const World& world, std::vector<PointerSample>& out) {
  const Input* input = world.TryGet<Input>();
  if (!input) return;
  bool mouseFingerDown = false;
  for (const Touch& t : input->deviceTouches()) {
    bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    out.push_back({t.fingerId, t.position, down});
    // An ended touch counts here too. Its id is already in the list, and a second sample for it
    // would step the same pointer twice in one frame.
    mouseFingerDown |= t.fingerId == Input::kMouseFinger;
  }
  if (!mouseFingerDown) out.push_back({Input::kMouseFinger, input->mousePosition(), false});
}

EventSystem::~EventSystem() { world_.RemoveHook(hook_); }

Node* EventSystem::Raycast(Vec2 screen) const {
  return RaycastAmong(world_.Get<UiService>().CanvasesInDrawOrder(), screen);
}

Node* EventSystem::RaycastAmong(const std::vector<Canvas*>& canvases, Vec2 screen) const {
  // The last drawn target under the point: of the last canvas in drawing order, the
  // last in the scene walk.
  Graphic* top = nullptr;
  // Index in `canvases` of the best hit so far; a higher index is drawn later and so wins.
  size_t topCanvas = 0;
  std::vector<int> topPlace;
  std::vector<Scene*> scenes;
  for (const Ref<Graphic>& ref : world_.Get<UiService>().graphics()) {
    Graphic* g = ref.get();
    if (!g->enabled() || !g->raycastTarget || !g->node()->activeInHierarchy()) continue;
    auto at = std::find(canvases.begin(), canvases.end(), g->canvas());
    if (at == canvases.end()) continue;
    const size_t order = at - canvases.begin();
    // Cheap test first: a graphic on an earlier canvas cannot win, so its geometry is never
    // examined.
    if (top && order < topCanvas) continue;
    if (!RectTransform::ContainsWorldPoint(*g->node(), (*at)->ScreenToWorld(screen))) continue;
    if (scenes.empty()) scenes = world_.scenes();
    // Places compare lexicographically, so {0, 2} beats {0, 1, 5}. On equal places the graphic
    // registered later wins, since only a smaller place is rejected.
    std::vector<int> place = WalkPlace(*g->node(), scenes);
    if (top && order == topCanvas && place < topPlace) continue;
    top = g;
    topCanvas = order;
    topPlace = std::move(place);
  }
  return top ? top->node() : nullptr;
}

bool EventSystem::IsPointerOverElement(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.data.pointerEnter;
}

void EventSystem::Process(const std::vector<PointerSample>& pointers) {
  // Once a frame, not once a pointer (destroys wait for the frame's end).
  const std::vector<Canvas*> canvases = world_.Get<UiService>().CanvasesInDrawOrder();
  for (const PointerSample& s : pointers) {
    auto [it, fresh] = pointers_.try_emplace(s.id);
    // A new pointer starts at its sampled position, so its first delta is zero rather than a jump
    // from the origin.
    if (fresh) {
      it->second.data.pointerId = s.id;
      it->second.data.position = s.position;
    }
    Step(it->second, s, canvases);
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    bool present = std::any_of(pointers.begin(), pointers.end(),
                               [&](const PointerSample& s) { return s.id == it->first; });
    if (present) {
      ++it;
      continue;
    }
    // Release comes before the hover is cleared because it needs pointerEnter: a pointer that
    // disappears while down can still click the element it was last over.
    if (it->second.down) Release(it->second);
    UpdateHover(it->second, nullptr);
    it = pointers_.erase(it);
  }
}

void EventSystem::Step(Pointer& p, const PointerSample& s, const std::vector<Canvas*>& canvases) {
  PointerEventData& d = p.data;
  d.delta = s.position - d.position;
  d.position = s.position;
  // The hover must be current before the button is looked at, as press, drag and click targets are
  // all searched upwards from pointerEnter.
  UpdateHover(p, RaycastAmong(canvases, s.position));
  Node* over = d.pointerEnter.get();

  if (s.down && !p.down) {
    p.down = true;
    d.pressPosition = s.position;
    d.eligibleForClick = true;
    d.dragging = false;
    Node* press = FindHandler<IPointerDownHandler>(over);
    // With no down handler above the element, the click handler takes the press. It gets no
    // OnPointerDown, but Release needs it recorded to match the click.
    if (!press) press = FindHandler<IPointerClickHandler>(over);
    d.pointerPress = press;
    d.pointerDrag = FindHandler<IDragHandler>(over);
    // Withheld before the down callbacks run, while the canvas found from `over` is still as it
    // was when hit.
    HoldIfModal(s.id, over);
    Send<IPointerDownHandler>(d.pointerPress, [&](auto& h) { h.OnPointerDown(d); });
  } else if (s.down && p.down) {
    if (d.pointerDrag && !d.dragging &&
        Vec2::Distance(s.position, d.pressPosition) >= dragThreshold) {
      d.dragging = true;
      Send<IBeginDragHandler>(d.pointerDrag, [&](auto& h) { h.OnBeginDrag(d); });
      // For example, a button inside a draggable list: once the list starts to drag, the button
      // gets its OnPointerUp and loses the click. When one node handles both, it keeps the press
      // and may still be clicked after the drag.
      if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
        Send<IPointerUpHandler>(d.pointerPress, [&](auto& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
      }
    }
    // Also runs in the frame the drag begins, so OnBeginDrag is followed by an OnDrag carrying
    // that frame's movement.
    if (d.dragging && d.delta.SqrMagnitude() > 0)
      Send<IDragHandler>(d.pointerDrag, [&](auto& h) { h.OnDrag(d); });
  } else if (!s.down && p.down) {
    Release(p);
  }
}

// The nearest canvas decides, so a non-modal canvas nested in a modal one does not withhold.
void EventSystem::HoldIfModal(int pointerId, Node* over) {
  Canvas* canvas = over ? over->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas || !canvas->modal) return;
  if (Input* input = world_.TryGet<Input>()) input->Withhold(pointerId);
}

void EventSystem::Release(Pointer& p) {
  PointerEventData& d = p.data;
  p.down = false;
  Send<IPointerUpHandler>(d.pointerPress, [&](auto& h) { h.OnPointerUp(d); });
  // Searched again from the current element, so a press and release on different children of one
  // button still click it, while sliding off it does not.
  Node* clickHandler = FindHandler<IPointerClickHandler>(d.pointerEnter.get());
  if (d.pointerPress && d.eligibleForClick && clickHandler == d.pointerPress.get())
    Send<IPointerClickHandler>(d.pointerPress, [&](auto& h) { h.OnPointerClick(d); });
  if (d.dragging) Send<IEndDragHandler>(d.pointerDrag, [&](auto& h) { h.OnEndDrag(d); });
  // Reset after the callbacks, which can therefore still read the press and drag state from the
  // event data.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(Pointer& p, Node* hit) {
  PointerEventData& d = p.data;
  Node* old = d.pointerEnter.get();
  if (old == hit) return;
  // Exit the old chain and enter the new one up to the nearest node they share.
  auto shared = [&](Node* n) { return hit && hit->IsChildOf(n); };
  // Set before any callback, so exit handlers already see the new element. Moving from button A to
  // its sibling B under one panel sends an exit to A and an enter to B; the panel gets neither.
  d.pointerEnter = hit;
  for (Node* n = old; n && !shared(n); n = n->parent())
    Send<IPointerExitHandler>(Ref<Node>(n), [&](auto& h) { h.OnPointerExit(d); });
  for (Node* n = hit; n && !(old && old->IsChildOf(n)); n = n->parent())
    Send<IPointerEnterHandler>(Ref<Node>(n), [&](auto& h) { h.OnPointerEnter(d); });
}

}  // namespace tt
