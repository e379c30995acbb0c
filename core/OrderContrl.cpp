/*
 * Carries a placeable object through being lifted, dropped and placed. The drag's BeginEvent runs
 * OnLift, which frees the object from its holder or container and moves it to the carried layer.
 * OverEvent only raises fingerLifted_, and the next Update turns that into Release, which tries
 * eating, then pulls the object back into view or places it with SetVessels. Tween handles are
 * kept as members so that KillDotween can stop them before a new gesture or placement.
 * Feature-specific behaviour comes in through ThingHooks.
 */
#include "core/OrderContrl.h"

#include <algorithm>

#include "core/ColliderController.h"
#include "core/CommonUtil.h"
#include "core/Container.h"
#include "core/Figure.h"
#include "core/FittedRow.h"
#include "core/Layers.h"
#include "core/LinearEquation.h"
#include "core/ModelDrag.h"
#include "core/PanRange.h"
#include "core/RigNames.h"
#include "core/SharedSparkle.h"
#include "core/ThingHooks.h"
#include "core/TownNames.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Instantiate.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/content/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr int kCarriedSortingOrder = 50;
}  // namespace

void OrderContrl::Bind(TypeBuilder<OrderContrl>& t) {
  t.Inherit<ObjProperty>()
      .Field("_type", &OrderContrl::_type)
      .Field("UseGravity", &OrderContrl::UseGravity)
      .Field("CanTakeThing", &OrderContrl::CanTakeThing)
      .Field("OnlyHuman", &OrderContrl::OnlyHuman)
      .Field("OnlyHumanCantComeIn", &OrderContrl::OnlyHumanCantComeIn)
      .Field("OnlySeed", &OrderContrl::OnlySeed)
      .Field("CantComeIn", &OrderContrl::CantComeIn)
      .Field("sprites", &OrderContrl::sprites)
      .Field("cap_ID", &OrderContrl::cap_ID)
      .Field("MyUAC", &OrderContrl::MyUAC)
      .Field("Template_jd1", &OrderContrl::Template_jd1)
      .Field("Template_jd2", &OrderContrl::Template_jd2)
      .Method("Stain", &OrderContrl::Stain)
      .Method("Layeggs", &OrderContrl::Layeggs)
      .Method("SetVessels", &OrderContrl::SetVessels);
}
TT_REGISTER_COMPONENT(OrderContrl);

// The first hook that returns true takes the thing and ends the search, so the order of the hooks
// decides between rivals. BeEaten works the same way.
bool OrderContrl::TakeThing() {
  for (const ThingHooks& h : ThingHooks::All())
    if (h.handTo && h.handTo(*this)) return true;
  return false;
}

bool OrderContrl::BeEaten() {
  for (const ThingHooks& h : ThingHooks::All())
    if (h.eat && h.eat(*this)) return true;
  return false;
}

// Unlike TakeThing, this runs each hook that has a handler; none can claim the event.
void OrderContrl::Layeggs() {
  for (const ThingHooks& h : ThingHooks::All())
    if (h.lay) h.lay(*this);
}

void OrderContrl::Landed() {
  for (const ThingHooks& h : ThingHooks::All())
    if (h.landed) h.landed(*this);
}

Vec3 OrderContrl::position() const { return node()->position(); }
void OrderContrl::SetPosition(Vec3 p) { node()->SetPosition(p); }
Vec3 OrderContrl::localPosition() const { return node()->localPosition(); }
void OrderContrl::SetLocalPosition(Vec3 p) { node()->SetLocalPosition(p); }
Vec3 OrderContrl::localScale() const { return node()->localScale(); }
void OrderContrl::SetParent(Node* parent) { node()->SetParent(parent, true); }
void OrderContrl::SetActive(bool Active) { node()->SetActive(Active); }

ModelDrag* OrderContrl::drag() const { return drag_.get(); }
SpriteRenderer* OrderContrl::mainRenderer() const { return Sr.get(); }
BoxCollider* OrderContrl::boxCollider() const { return box.get(); }
SortingGroup* OrderContrl::sortingGroup() const { return sorting.get(); }
Figure* OrderContrl::figure() const { return Character.get(); }
LinearEquation* OrderContrl::groundLine() const { return linearEquation.get(); }
PanRange* OrderContrl::panRange() const { return moveCamera.get(); }
Node* OrderContrl::sparkle() const { return EatFx.get(); }
Node* OrderContrl::lastParent() const { return lastParent_.get(); }

// Records the parent both as the latest and in the history that InLastParents searches. ComesFrom
// changes only the latest and leaves the history alone.
void OrderContrl::SetLastParent(Node* tf) {
  lastParent_ = tf;
  lastParents_.emplace_back(tf);
}

void OrderContrl::ClearLastParent() {
  lastParent_.Reset();
  lastParents_.clear();
}

void OrderContrl::ComesFrom(Node* from) { lastParent_ = from; }

bool OrderContrl::InLastParents(const Node* tf) const {
  for (const auto& p : lastParents_)
    if (p.get() == tf) return true;
  return false;
}

// The handles are reset as well as killed, because PutOn skips a place whose handle is still set.
void OrderContrl::KillDotween() {
  for (Tween* t :
       {&FalledTween, &PutTweener1, &PutTweener2, &PutTweener3, &Cliff, &PullBackTween}) {
    if (t->IsActive()) t->Kill();
    *t = Tween();
  }
  // The lift's scaling is finished rather than cut short, or the thing would keep a size from
  // halfway through the tween. The moves above simply stop where they are.
  if (LiftScaleTween.IsActive()) LiftScaleTween.Kill(/*complete=*/true);
  LiftScaleTween = Tween();
}

void OrderContrl::SetLayerWithParts(int layer) {
  node()->SetLayer(layer);
  std::vector<Node*> parts;
  for (Node* n : CommonUtil::FindChild(node(), parts)) n->SetLayer(layer);
}

// A sorting group takes precedence over the single sprite; with neither, nothing happens.
void OrderContrl::SetSortingOrder(int order) {
  if (sorting)
    sorting->sortingOrder = order;
  else if (Sr)
    Sr->sortingOrder = order;
}

SortingGroup* OrderContrl::SortAsOnePicture() {
  SortingGroup* group = GetComponent<SortingGroup>();
  if (!group) group = node()->AddComponent<SortingGroup>();
  sorting = group;
  return group;
}

// Returns a pointer to member, so Held and Hold share one mapping. The head, like a value outside
// the enum, ends at OrderCenter.
Ref<OrderContrl> OrderContrl::*OrderContrl::SlotOf(HoldSlot slot) {
  switch (slot) {
    case HoldSlot::leftHand:
      return &OrderContrl::OrderLeft;
    case HoldSlot::rightHand:
      return &OrderContrl::OrderRight;
    case HoldSlot::head:
      break;
  }
  return &OrderContrl::OrderCenter;
}

OrderContrl* OrderContrl::Held(HoldSlot slot) const { return (this->*SlotOf(slot)).get(); }

void OrderContrl::Hold(HoldSlot slot, OrderContrl& thing) { this->*SlotOf(slot) = &thing; }

// Each move is tied to a place by its position in the list. If PutTweener1 is still set, the first
// move is dropped, not shifted, and the second goes to PutTweener2. Moves past the third are
// ignored.
void OrderContrl::PutOn(std::initializer_list<PutMove> moves, float seconds) {
  Tween* places[] = {&PutTweener1, &PutTweener2, &PutTweener3};
  size_t i = 0;
  for (const PutMove& m : moves) {
    if (i == std::size(places)) break;
    Tween& place = *places[i++];
    if (place) continue;
    switch (m.kind) {
      case PutMove::Kind::localMove:
        place = Tweens::LocalMove(node(), m.to, seconds);
        break;
      case PutMove::Kind::localRotate:
        place = Tweens::LocalRotate(node(), m.to, seconds);
        break;
      case PutMove::Kind::scale:
        place = Tweens::Scale(node(), m.to, seconds);
        break;
    }
  }
}

// The earlier fall or snap is killed first, so two moves never pull on the node through
// FalledTween. The returned handle lets a caller attach a completion.
Tween OrderContrl::SnapTo(Vec3 at, float seconds) {
  FalledTween.Kill();
  FalledTween = Tweens::Move(node(), at, seconds);
  return FalledTween;
}

void OrderContrl::SparkleAt(Vec3 at) {
  // One shared sparkle serves the whole scene, so a missing one is looked up, not copied.
  if (!EatFx) EatFx = FindSharedSparkle(*world());
  if (!system && EatFx) system = EatFx->GetComponent<ParticleSystem>();
  if (!EatFx) return;
  EatFx->SetPosition(at);
  if (system) system->Play();
}

void OrderContrl::Awake() {
  Init();
  ScreenMaxY();
  // `type` is the inherited field that the branches below and Release test, so it has to take the
  // authored _type before they run.
  type = _type;
  if (type != ObjType::model && type != ObjType::human) {
    Collider2d = GetComponent<Collider2D>();
    Sr = GetComponent<SpriteRenderer>();
  } else {
    // Models and humans are built from parts, so their collider and main picture sit on child
    // nodes, not on this one.
    Node* boxNode = node()->Find(rig::kBox);
    if (!boxNode) Log::Error(node()->name(), "找不到box");
    Collider2d = boxNode ? boxNode->GetComponent<Collider2D>() : nullptr;
    Node* leg = node()->Find(rig::kLeftLeg);
    Sr = leg ? leg->GetComponent<SpriteRenderer>() : nullptr;
  }
  if (type == ObjType::cliff) ColliderController::cliffArea.push_back(Collider2d);
  // ObjProperty::destroy takes the collider out of this list again.
  if ((type == ObjType::container || type == ObjType::human) && Collider2d)
    ColliderController::AreaList.push_back(Collider2d);
  sorting = GetComponent<SortingGroup>();
  drag_ = GetComponent<ModelDrag>();
  // Hooks run once the collider, picture, sorting group and drag are known, but before box,
  // Character, StartPos and EatFx are set, so an awake hook cannot count on those four.
  for (const ThingHooks& h : ThingHooks::All())
    if (h.awake) h.awake(*this);
  box = GetComponent<BoxCollider>();
  Character = GetComponent<Figure>();
  StartPos = node()->position();
  EatFx = FindSharedSparkle(*world());
  if (!EatFx) MakeEatFx();
  if (_type != ObjType::human) GetGround();
  // Each later location load sends GetGround again (the scene switcher does).
}

void OrderContrl::Start() {
  if (Camera* main = Camera::main()) moveCamera = main->GetComponent<PanRange>();
  if (Node* stain = node()->Find(rig::kStain)) Wz = stain->GetComponent<SpriteRenderer>();
  if (drag_) {
    drag_->BeginEvent.AddListener(this, [this] { OnLift(); });
    drag_->OverEvent.AddListener(this, [this] { OnDropSprite(); });
  }
}

void OrderContrl::MakeEatFx() {
  AssetDatabase* assets = AssetDatabase::Current();
  auto prefab = assets ? assets->Load<Prefab>("eat") : nullptr;
  if (!prefab) return;
  Node* fx = Instantiate(*prefab);
  if (!fx) return;
  fx->SetName("eat");
  EatFx = fx;
  system = fx->GetComponent<ParticleSystem>();
}

void OrderContrl::OnLift() {
  SetVesselsCount = 0;
  SoundPool::GetInstance()->PlaySound(Random::Range(15, 19));
  // Entry 1 is the picture while carried, and OnDropSprite puts entry 0 back.
  if (_type == ObjType::clothes && sprites.size() > 1 && Sr) Sr->sprite = sprites[1];
  if (sorting) sorting->sortingOrder = kCarriedSortingOrder;
  Node* parent = node()->parent();
  // A held thing hangs under a part of its holder, so the holder is the parent's parent. Its slot
  // must be emptied before SetNullParent reparents the thing and this path is lost.
  if (parent) {
    if (Node* holderNode = parent->parent()) {
      if (auto* holder = holderNode->GetComponent<OrderContrl>()) {
        for (Ref<OrderContrl>* slot :
             {&holder->OrderCenter, &holder->OrderLeft, &holder->OrderRight})
          if (slot->get() == this) slot->Reset();
      }
    }
    // A thing in the tray's grid keeps its parent and its layer here.
    if (parent->name() != town::kTrayGrid) SetNullParent();
  } else {
    SetNullParent();
  }
  if (Character) Character->SmileFace();
}

void OrderContrl::OnDropSprite() {
  if (_type == ObjType::clothes && !sprites.empty() && Sr) Sr->sprite = sprites[0];
  // The release waits for this object's own finger, not the first finger on the screen.
  fingerLifted_ = true;
}

void OrderContrl::SetNullParent() {
  if (Sr) Sr->maskInteraction = MaskInteraction::None;
  // Must come before the new tweens: run later, it would complete the new LiftScaleTween at once.
  KillDotween();
  SetLayerWithParts(layers::kCarried);
  Tweens::Rotate(node(), Vec3::zero(), 0.15f);
  if (_type != ObjType::human)
    LiftScaleTween =
        Tweens::Scale(node(), node()->name() == "ym" ? Vec3{2, 2, 1} : Vec3::one(), 0.15f);
  // The container is told while lastParent_ still points at it; ClearLastParent below drops that
  // link.
  if (lastParent_)
    if (auto* vessel = lastParent_->GetComponent<Container>()) vessel->ComeOut();
  Node* root = node()->root();
  // A node that is its own root is not parented to itself.
  if (root != node()) SetParent(root);
  Tweens::Rotate(node(), Vec3::zero(), 0.2f);
  ClearLastParent();
}

void OrderContrl::OnEnable() {
  // A release seen while disabled (seated in the tray) belongs to an earlier gesture.
  fingerLifted_ = false;
}

void OrderContrl::Update() {
  if (_type == ObjType::clothes && drag_) drag_->SetEnabled(!FittedRow::IsInRow(node()));
  // Only raised here; Release lowers it.
  if (drag_ && drag_->isClick && !IsDrag) IsDrag = true;
  // A finger handed over under a new thing (a dispenser's piece) may lift before this
  // component ever saw the thing held: the lift alone lets it go.
  if (fingerLifted_) Release();
  fingerLifted_ = false;
  if (Wz) {
    // The stain shows until the timer falls below zero. With 1 second left and frames of 0.25, it
    // is drawn for five frames, the last one taking the timer from 0 to -0.25, and is cleared on
    // the sixth.
    if (WashStain_time < 0) {
      Wz->color = Color::clear();
    } else {
      WashStain_time -= world()->time().deltaTime;
      Wz->color = Color::white();
    }
  }
  for (const ThingHooks& h : ThingHooks::All())
    if (h.update) h.update(*this);
}

void OrderContrl::Release() {
  SetLayerWithParts(layers::kWorld);
  IsDrag = false;
  // An eaten thing skips the sorting, the tweens and the placing below.
  if (type == ObjType::food && BeEaten()) return;
  if (sorting) {
    sorting->sortingOrder = 0;
    Log::Debug("执行了没？");
  } else if (Sr) {
    Sr->sortingOrder = 0;
  }
  // Also completes the lift's scaling, so the thing is placed at its final size even after a very
  // short touch.
  KillDotween();
  Node* parent = node()->parent();
  // OutWorldBound returns true when it has started a pull back, whose completion calls SetVessels
  // itself, so the thing is not placed twice. Things in the tray's grid are not placed at all.
  if (!parent || parent->name() != town::kTrayGrid)
    if (!OutWorldBound()) SetVessels(false);
  if (Character) Character->GeneralFace();
}

std::function<void()> OrderContrl::PlaceAgain() {
  // Holds a Ref, not a bare pointer, because the thing may be destroyed before the tween
  // completes.
  return [self = Ref<OrderContrl>(this)] {
    if (self) self->SetVessels(false);
  };
}

// On false, left and right are left unset, so the caller must not read them.
bool OrderContrl::PanLimits(float& left, float& right) const {
  if (!moveCamera) return false;
  left = moveCamera->LeftLimit();
  right = moveCamera->RightLimit();
  return true;
}

bool OrderContrl::OutWorldBound() {
  // Without a box there is no extent to compare, so the thing counts as inside.
  if (!box) return false;
  Bounds b = box->bounds();
  Vec3 at = node()->position();
  Vec3 back = at;
  Node* uiNode = world()->Find(town::kUiCamera);
  Camera* ui = uiNode ? uiNode->GetComponent<Camera>() : nullptr;
  if (!ui) ui = Camera::main();  // a scene without the tray's camera still has a view
  if (ui) {
    // The top is pulled back like the bottom: a thing let go above the view (a character
    // with no ground line under it) would otherwise stay out of reach for good.
    float bottomEdge = ui->ViewportToWorldPoint({0, 0, 0}).y;
    float topEdge = ui->ViewportToWorldPoint({1, 1, 0}).y;
    // The correction puts the box's edge, not the node's centre, on the view's edge: with the edge
    // at -5, the box bottom at -6 and the node at -4, back.y is -5 + 2 = -3. A box that sticks out
    // at both ends follows the bottom.
    if (b.min().y < bottomEdge)
      back.y = bottomEdge + (at.y - b.min().y);
    else if (b.max().y > topEdge)
      back.y = topEdge + (at.y - b.max().y);
  }
  float left, right;
  Camera* cam = Camera::main();
  // With the left limit at -10, the box from -11 and the node at -10, a view edge at -8 gives
  // back.x -8 + 1 = -7. With the view scrolled out to -12 the limit wins, giving -9.
  if (cam && PanLimits(left, right)) {
    // Back to the view's edge, but never past a limit: the edge scroll or the rubber band
    // may have taken the view beyond it.
    if (b.min().x < left)
      back.x = std::max(cam->ViewportToWorldPoint({0, 0, 0}).x, left) + (at.x - b.min().x);
    else if (b.max().x > right)
      back.x = std::min(cam->ViewportToWorldPoint({1, 1, 0}).x, right) + (at.x - b.max().x);
  }
  // Exact comparison works because back starts as a copy of at and changes only when an edge was
  // crossed.
  if (back.x == at.x && back.y == at.y) return false;
  PullBackTween = Tweens::Move(node(), back, 0.1f).OnComplete(PlaceAgain());
  return true;
}

void OrderContrl::GetGround() {
  Node* root = node()->root();
  // Returns before the lookup, so linearEquation keeps its earlier value under such a root.
  if (root->name().find(town::kStreet) != std::string::npos) return;
  Node* ground = root->Find(town::kGround);
  // The line is searched from the present root, so the thing must already be under its location
  // when this runs.
  linearEquation = ground ? ground->GetComponent<LinearEquation>() : nullptr;
  if (!linearEquation) Log::Error(root->name(), " has no \"Ground\" line for ", node()->name());
}

void OrderContrl::FitBox() {
  // A refit keeps whether the thing can be touched: a machine carries it untouchable.
  bool touchable = true;
  if (auto* old = GetComponent<BoxCollider>()) {
    touchable = old->enabled();
    // Removed immediately, so the node does not carry the old and the new box together.
    DestroyImmediate(old);
  }
  box = node()->AddComponent<BoxCollider>();
  box->SetEnabled(touchable);
  // The drag keeps its own handle to the box, which would otherwise still refer to the destroyed
  // one.
  if (drag_) drag_->box = box;
}

}  // namespace tt
