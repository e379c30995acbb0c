/*
 * Lays out the children of Rect as a carousel in which a single number per item, its v, decides
 * the placement. Refresh collects the items and spaces them AddValue apart; after that a finger
 * drag or a snap shifts them all by the same amount through DragAll, and Check moves those that
 * left the window to the other end. Items has to stay ordered by rising v, because wrapping,
 * UpdateCurrent and OnEndDrag read neighbours and the centre from that order. A snap is set up by
 * AnimToEnd, carried out by Update and reported through MoveEnd.
 */
#include "scenes/appmap/UI_Control_ScrollFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "scenes/appmap/UI_Control_ScrollFlow_Item.h"

namespace tt {

void UI_Control_ScrollFlow::Bind(TypeBuilder<UI_Control_ScrollFlow>& t) {
  t.Field("Rect", &UI_Control_ScrollFlow::Rect)
      .Field("Width", &UI_Control_ScrollFlow::Width)
      .Field("MaxScale", &UI_Control_ScrollFlow::MaxScale)
      .Field("StartValue", &UI_Control_ScrollFlow::StartValue)
      .Field("AddValue", &UI_Control_ScrollFlow::AddValue)
      .Field("VMin", &UI_Control_ScrollFlow::VMin)
      .Field("VMax", &UI_Control_ScrollFlow::VMax)
      .Field("PositionCurve", &UI_Control_ScrollFlow::PositionCurve)
      .Field("ScaleCurve", &UI_Control_ScrollFlow::ScaleCurve)
      .Field("ApaCurve", &UI_Control_ScrollFlow::ApaCurve)
      .Field("_anim_speed", &UI_Control_ScrollFlow::_anim_speed)
      .Method("Refresh", &UI_Control_ScrollFlow::Refresh);
}
TT_REGISTER_COMPONENT(UI_Control_ScrollFlow);

std::vector<UI_Control_ScrollFlow_Item*> UI_Control_ScrollFlow::Live() const {
  std::vector<UI_Control_ScrollFlow_Item*> out;
  // Empty references are skipped, so callers can use the returned pointers without checking them.
  for (const auto& i : Items)
    if (i) out.push_back(i.get());
  return out;
}

// Shifts everything left by 1 in total. With the default spacing of 0.2 that is five slots, a full
// turn for five items.
void UI_Control_ScrollFlow::Start() { AnimToEnd(-1); }

void UI_Control_ScrollFlow::Refresh() {
  Items.clear();
  Node* holder = Rect.get();
  if (!holder) return;
  int children = holder->childCount();
  for (int i = 0; i < children; ++i) {
    auto* item = holder->GetChild(i)->GetComponent<UI_Control_ScrollFlow_Item>();
    if (!item) continue;
    Items.emplace_back(item);
    // Init has to come before Drag, which does nothing until the item knows its carousel.
    item->Init(this);
    // Drag adds to v, which begins at 0, so with the defaults child 2 lands on 0.1 + 0.2 * 2 =
    // 0.5, the centre.
    item->Drag(StartValue + AddValue * static_cast<float>(i));
  }
  UpdateCurrent();
  // The window spans at least five slots: three children still give 0.1 + 0.2 * 4 = 0.9, while
  // seven give 1.3.
  VMax = StartValue + AddValue * static_cast<float>(std::max(4, children - 1));
  if (MoveEnd) MoveEnd(Current.get());
}

// The last item with v below 0.55 wins, so the result depends on Items being in rising order. At
// 0.1, 0.3, 0.5, 0.7 and 0.9 that is the one at 0.5; if none qualifies, Current keeps its old
// value.
void UI_Control_ScrollFlow::UpdateCurrent() {
  for (auto* item : Live())
    if (item->v - 0.5f < 0.05f) Current = item;
}

void UI_Control_ScrollFlow::DragAll(float value) {
  for (auto* item : Live()) item->Drag(value);
}

void UI_Control_ScrollFlow::OnBeginDrag(PointerEventData& data) {
  start_point = data.position;
  add_vect = {0, 0};
  // Touching the carousel stops a running snap, which would otherwise go on moving the items under
  // the finger.
  _anim = false;
}

void UI_Control_ScrollFlow::OnDrag(PointerEventData& data) {
  add_vect = data.position - start_point;
  // The step comes from this event's delta, not from the whole drag: 50 pixels at a Width of 500
  // move each item by 0.1.
  v = data.delta.x / Width;
  DragAll(v);
  Check(v);
}

void UI_Control_ScrollFlow::Check(float value) {
  // Each pass looks at the items as they stood, so every item moves at most once.
  std::vector<UI_Control_ScrollFlow_Item*> before = Live();
  if (value < 0) {
    for (auto* item : before)
      if (item->v < VMin - AddValue / 2) ToLaster(item);
  } else if (value > 0) {
    // Going from the back keeps the cyclic order when several items wrap at once, as each lands in
    // front of the one before. Index 0 is left out because the front item is what the others are
    // placed against.
    for (size_t i = before.size(); i-- > 1;) {
      UI_Control_ScrollFlow_Item* item = before[i];
      if (item->v < VMax) continue;
      Ref<UI_Control_ScrollFlow_Item> keep = item;
      Items.erase(std::find(Items.begin(), Items.end(), keep));
      UI_Control_ScrollFlow_Item* first = Items.empty() ? nullptr : Items.front().get();
      // Drag takes a difference, so the item's own v is subtracted: with the front at 0.15 and the
      // item at 0.95, it moves by -1 to -0.05.
      if (first) item->Drag(first->v - AddValue - item->v);
      Items.insert(Items.begin(), keep);
    }
  }
}

void UI_Control_ScrollFlow::ToLaster(UI_Control_ScrollFlow_Item* item) {
  if (!item || Items.empty()) return;
  auto at = std::find(Items.begin(), Items.end(), Ref<UI_Control_ScrollFlow_Item>(item));
  if (at == Items.end()) return;
  Ref<UI_Control_ScrollFlow_Item> keep = *at;
  Items.erase(at);
  // Looked up after the erase, so an item that was already last is not measured against itself. An
  // item that is alone keeps its v.
  UI_Control_ScrollFlow_Item* last = Items.empty() ? nullptr : Items.back().get();
  float target = last ? last->v + AddValue : item->v;
  item->Drag(target - item->v);
  Items.push_back(keep);
}

void UI_Control_ScrollFlow::OnEndDrag(PointerEventData&) {
  UI_Control_ScrollFlow_Item* first = nullptr;
  for (auto* item : Live()) {
    if (item->v >= VMin) {
      first = item;
      break;
    }
  }
  Vec2 offset = add_vect;
  add_vect = {0, 0};
  if (!first) return;
  // The part of a slot by which the first item inside the window is off the grid. At v 0.15 with
  // the defaults it is 0.05, so a drag to the right goes on by 0.15 to 0.3, and one to the left
  // goes back by 0.05 to 0.1.
  float a = std::fmod(first->v - VMin, AddValue);
  float total = offset.x >= 0 ? AddValue - a : -a;
  AnimToEnd(total);
}

void UI_Control_ScrollFlow::OnPointerClick(PointerEventData& data) {
  if (add_vect.x * add_vect.x + add_vect.y * add_vect.y > 1) return;
  // The item under the pointer: the press itself went to the carousel, which handles it.
  Node* hit = data.pointerEnter.get();
  // The pointer may be over a child of an item, so the search climbs through the parents and gives
  // up at the carousel itself.
  for (; hit && hit != node(); hit = hit->parent()) {
    if (auto* item = hit->GetComponent<UI_Control_ScrollFlow_Item>()) {
      // An item at 0.7 gives -0.2, which brings it to the centre and takes the others along.
      AnimToEnd(0.5f - item->v);
      return;
    }
  }
}

void UI_Control_ScrollFlow::AnimToEnd(float k) {
  // A zero move starts no snap, so MoveEnd does not run for it.
  if (k == 0) return;
  AddV = k;
  Vk = k > 0 ? 1.0f : -1.0f;
  Vtotal = 0;
  _anim = true;
}

void UI_Control_ScrollFlow::Update() {
  if (!_anim) return;
  // At an _anim_speed of 1 this is half a unit per second, so one slot of 0.2 takes 0.4 seconds.
  float step = static_cast<float>(world()->time().deltaTime) * _anim_speed * Vk * 0.5f;
  float remaining = AddV - Vtotal;
  // The last step is cut to what is left, so the items stop on the target whatever the frame time.
  // Both values are negative in a leftward snap, hence the mirrored test.
  if ((Vk > 0 && step >= remaining) || (Vk < 0 && step <= remaining)) {
    step = remaining;
    _anim = false;
  }
  CurrentV = step;
  DragAll(step);
  UpdateCurrent();
  Check(step);
  Vtotal += step;
  // Runs after the items are placed and wrapped, so the listener finds the carousel at rest and
  // may start another snap.
  if (!_anim && MoveEnd) MoveEnd(Current.get());
}

void UI_Control_ScrollFlow::LateUpdate() {
  std::vector<UI_Control_ScrollFlow_Item*> shown;
  for (auto* item : Live())
    if (item->v >= 0.1f && item->v <= 0.9f) shown.push_back(item);
  // Sorting by scale gives the biggest item the highest index of those shown. The stable sort
  // keeps two items of equal size from swapping places.
  std::stable_sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->sv < b->sv; });
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->node()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace tt
