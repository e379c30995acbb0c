/*
 * Takes an item through a machine started by a tap. ComeIn accepts the dropped item and remembers
 * it in ChildOrder; Made locks the machine with IsMade and slides the item in; Arrived swaps its
 * picture or sends it back; Release ends the run. The steps after Made hang on tween completions,
 * so they check ChildOrder again, as ComeOut may have cleared it meanwhile.
 */
#include "locations/windmill/Processmachine.h"

#include <algorithm>
#include <charconv>

#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

namespace {
constexpr float kTravel = 2.0f;
}

void Processmachine::Bind(TypeBuilder<Processmachine>& t) {
  t.Inherit<Container>()
      .Field("StartSprites", &Processmachine::StartSprites)
      .Field("OverSprites", &Processmachine::OverSprites)
      .Field("_Armature", &Processmachine::_Armature)
      .Field("_Armature_2", &Processmachine::_Armature_2)
      .Field("tf", &Processmachine::tf)
      .Field("InPoint", &Processmachine::InPoint)
      .Field("OutPoint", &Processmachine::OutPoint)
      .Field("BackPoint", &Processmachine::BackPoint)
      .Method("Made", &Processmachine::Made);
}
TT_REGISTER_COMPONENT(Processmachine);

void Processmachine::Start() {
  if (!_Armature || !_Armature->GetSlot("wupin"))
    Log::Error(node()->Path(), ": the machine's armature has no item display \"wupin\"");
  ShowDisplay(kIdleDisplay);
  Source = GetComponent<AudioSource>();
  // Only reported, not fatal: an item whose index has no processed picture is sent back unchanged
  // by Arrived.
  if (StartSprites.size() > OverSprites.size())
    Log::Error(node()->Path(), ": ", StartSprites.size(), " items the machine knows but ",
               OverSprites.size(), " processed pictures");
}

// Keeps an emptied machine from staying locked: if the item goes without Release running, Made can
// still accept the next one.
void Processmachine::Update() {
  if (node()->childCount() == 0 && IsMade) IsMade = false;
}

void Processmachine::ShowDisplay(int index) {
  if (Slot* slot = _Armature ? _Armature->GetSlot("wupin") : nullptr) slot->SetDisplayIndex(index);
}

void Processmachine::ComeIn(Node* LastParent, OrderContrl* orderContrl) {
  if (!Announce(orderContrl)) return;
  StepWithCount();
  OrderContrl& o = *orderContrl;
  // NowCount + 1 stands for the arriving item: with a MaxCount of 1, it is accepted only while
  // NowCount is 0.
  if (!IsAllowType(o._type) || !FitsWidth(o) || LastParent == node() || NowCount + 1 > MaxCount) {
    Refuse(orderContrl);
    return;
  }
  ChildOrder = orderContrl;
  o.SetParent(node());
  StepWithCount();
  o.SetLastParent(node());
  // The hopper has no enter event: the item just settles into it with a bounce.
  Bounds area = collider2d ? collider2d->bounds() : Bounds{};
  Bounds b = o.boxCollider() ? o.boxCollider()->bounds() : o.bounds();
  // The item's origin may lie off its box's centre, so that offset is added: a floor at -3, a
  // height of 2 and an origin 0.5 above the centre give -3 + 1 + 0.5 = -1.5, which rests the box
  // on the floor.
  Vec3 at = o.position();
  Vec3 target{at.x, area.min().y + o.Higt() / 2 + (at.y - b.center.y), node()->position().z};
  o.Falled(target, node(), Ease::OutBounce);
}

void Processmachine::ComeOut() {
  ChildOrder = nullptr;
  Container::ComeOut();
}

int Processmachine::DisplayFor(const std::string& name) {
  constexpr std::string_view prefix = "food";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
    return kIdleDisplay;
  int i = -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, i);
  // The whole rest of the name must be the number: "food7" gives 7, while "food7b" and "food12"
  // get the idle display.
  if (ec != std::errc() || end != last || i < 0 || i > 10) return kIdleDisplay;
  return i;
}

int Processmachine::Process(const SpriteRenderer* sr) const {
  if (!sr || !sr->sprite) return -1;
  auto it = std::find(StartSprites.begin(), StartSprites.end(), sr->sprite);
  return it == StartSprites.end() ? -1 : static_cast<int>(it - StartSprites.begin());
}

void Processmachine::Made() {
  if (!ChildOrder || IsMade) return;
  OrderContrl& item = *ChildOrder;
  if (!InPoint || !OutPoint || !BackPoint) {
    // Nothing may stay in a machine that cannot move it: the item is handed back at once.
    Log::Error(node()->Path(),
               ": the machine needs its travel points InPoint, OutPoint and BackPoint");
    Release(item);
    return;
  }
  MyAnalytics::LogEvent("风车合成");
  IsMade = true;
  if (Source) Source->Play();
  const int display = DisplayFor(item.node()->name());
  ShowDisplay(display);
  if (_Armature) _Armature->animation.Play(display == kIdleDisplay ? "dj_niunai" : "dj", 1);
  // Off for the whole journey, so the box cannot be hit on the way; Release switches it back on.
  if (item.boxCollider()) item.boxCollider()->SetEnabled(false);
  if (_Armature_2) _Armature_2->animation.Play("dj", 1);
  Tweens::MoveX(item.node(), InPoint->position().x, kTravel).OnComplete([this] { Arrived(); });
}

void Processmachine::Arrived() {
  if (!ChildOrder) return;
  OrderContrl& item = *ChildOrder;
  const int k = Process(item.mainRenderer());
  // Both -1 and an index past the end of OverSprites fail here and take the way back.
  if (k >= 0 && k < static_cast<int>(OverSprites.size())) {
    item.mainRenderer()->sprite = OverSprites[k];
    item.FitBox();
    Tweens::MoveX(item.node(), OutPoint->position().x, kTravel).OnComplete([this] {
      if (ChildOrder) Release(*ChildOrder);
    });
    return;
  }
  // The squash waits 1.5 s and lasts 0.5 s, so it is complete at 2 s, just as the way back ends
  // and the stretch to full size begins.
  if (tf) Tweens::Scale(tf.get(), Vec3{1, 0, 1}, 0.5f).SetDelay(1.5f);
  Tweens::MoveX(item.node(), BackPoint->position().x, kTravel).OnComplete([this] {
    if (tf) Tweens::Scale(tf.get(), Vec3::one(), 0.5f);
    if (ChildOrder) Release(*ChildOrder);
  });
}

// Undoes what Made set: collider, lock and display. With ChildOrder emptied as well, further taps
// do nothing until another item comes in.
void Processmachine::Release(OrderContrl& item) {
  if (item.boxCollider()) item.boxCollider()->SetEnabled(true);
  item.SetVessels();
  ChildOrder = nullptr;
  IsMade = false;
  ShowDisplay(kIdleDisplay);
}

}  // namespace tt
