/*
 * Follows one finger from press to release and raises events on the way. Update first lets go if
 * the owning finger has vanished, then walks the touches: a press on this node goes to Claim,
 * movement refreshes TouchPOS, and an end or cancel goes to Release. Only after that is the node
 * moved, while isClick and Canmove both hold. A negative FingerID means that no finger owns the
 * node.
 */
#include "core/ModelDrag.h"

#include "core/TouchHits.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

void BindEnum(EnumBuilder<Dimensionality>& e) {
  e.Value("_2D", Dimensionality::_2D).Value("_3D", Dimensionality::_3D);
}

void ModelDrag::Bind(TypeBuilder<ModelDrag>& t) {
  t.Field("dimensionality", &ModelDrag::dimensionality)
      .Field("BeginEvent", &ModelDrag::BeginEvent)
      .Field("OverEvent", &ModelDrag::OverEvent)
      .Field("DragEvent", &ModelDrag::DragEvent)
      .Field("OnClick", &ModelDrag::OnClick)
      .Field("Canmove", &ModelDrag::Canmove);
}
TT_REGISTER_COMPONENT(ModelDrag);

void ModelDrag::Awake() {
  offset = {0, 1, 0};
  FingerID = TouchID = kFreeFinger;
  box2D = GetComponent<BoxCollider2D>();
  box = GetComponent<BoxCollider>();
  if (dimensionality == Dimensionality::_2D) {
    if (box) Destroy(box.get());
    // The handle is cleared at once, so nothing here uses a collider that is being destroyed.
    box.Reset();
    if (!box2D) box2D = node()->AddComponent<BoxCollider2D>();
  } else {
    if (box2D) Destroy(box2D.get());
    box2D.Reset();
    if (!box) box = node()->AddComponent<BoxCollider>();
  }
}

void ModelDrag::Start() { LookUpColliders(); }

void ModelDrag::LookUpColliders() {
  coll3D = GetComponent<Collider>();
  coll2D = GetComponent<Collider2D>();
}

bool ModelDrag::HitsThisNode(const Touch& t) const {
  auto& hits = world()->Get<TouchHits>();
  if (dimensionality == Dimensionality::_3D) {
    Collider* c = hits.Hit3D(t);
    return c && c->node() == node();
  }
  Collider2D* c = hits.Hit2D(t);
  return c && c->node() == node();
}

// A tap needs the exact press position: pressed at (100, 200) and ended at (101, 200), the touch
// raises OverEvent but not OnClick. TouchPOS is set first so that listeners see the final point.
void ModelDrag::Release(const Touch& t, Vec2 world) {
  TouchPOS = world;
  // A cancelled finger lets go like an ended one, but it was no tap.
  LetGo(t.phase == TouchPhase::Ended && FingerClickPos == t.position);
}

// The finger is freed only after the events, so OverEvent and OnClick listeners can still read
// FingerID, while isClick is already down.
void ModelDrag::LetGo(bool click) {
  haveClick = false;
  isClick = false;
  OverEvent.Invoke();
  if (click) OnClick.Invoke();
  FingerID = TouchID = kFreeFinger;
}

void ModelDrag::Drop() {
  // haveClick is shared by all drags, so an object that no finger holds must not clear it for
  // another one.
  if (FingerID < 0) return;
  haveClick = false;
  isClick = false;
  FingerID = TouchID = kFreeFinger;
}

bool ModelDrag::FingerGone(const Input& input) const {
  if (FingerID < 0) return false;
  for (const Touch& t : input.touches())
    if (t.fingerId == FingerID) return false;
  return true;
}

// FingerID and both positions are set before BeginEvent in either branch, so listeners can rely on
// them. isClick is already raised for them in 2D, but not yet in 3D.
void ModelDrag::Claim(const Touch& t, Vec2 world) {
  if (dimensionality == Dimensionality::_3D) {
    FingerClickPos = t.position;
    TouchPOS = world;
    FingerID = TouchID = t.fingerId;
    BeginEvent.Invoke();
    isClick = true;
  } else {
    isClick = true;
    TouchPOS = world;
    FingerID = TouchID = t.fingerId;
    FingerClickPos = t.position;
    Log::Debug("点击了", node()->name());
    BeginEvent.Invoke();
  }
}

void ModelDrag::Update() {
  // The collider can be replaced at run time: OrderContrl::FitBox destroys the old box and hands
  // over only `box`, so coll3D has to be found again.
  if (dimensionality == Dimensionality::_3D && !coll3D) LookUpColliders();
  Camera* cam = Camera::main();
  if (!cam) return;
  const auto& input = world()->Get<Input>();
  // The finger ended in a frame this drag did not see (its place was hidden, or there was
  // no camera while the place switched): let go where it hangs, or it stays carried for
  // good. Not a tap.
  if (FingerGone(input)) LetGo(false);
  for (const Touch& t : input.touches()) {
    bool mine = FingerID >= 0 && t.fingerId == FingerID;
    if (!mine && t.phase != TouchPhase::Began) continue;
    Vec2 worldPoint = cam->ScreenToWorldPoint(t.position).xy();
    if (t.phase == TouchPhase::Began) {
      // TouchID < 0 keeps a second finger from taking a node that is already held.
      if (t.fingerId >= 0 && TouchID < 0 && HitsThisNode(t) && SetTouchID(t.fingerId))
        Claim(t, worldPoint);
    } else if (t.phase == TouchPhase::Stationary) {
      TouchPOS = worldPoint;
    } else if (t.phase == TouchPhase::Moved) {
      haveClick = true;
      TouchPOS = worldPoint;
      DragEvent.Invoke();
    } else {
      Release(t, worldPoint);
    }
  }
  if (isClick && Canmove) {
    Vec3 p = node()->position();
    // The node keeps its own z: with TouchPOS (3, 2), offset (0, 1, 0) and z 5 it goes to (3, 3,
    // 5).
    node()->SetPosition(Vec3{TouchPOS.x, TouchPOS.y, p.z} + offset);
  }
}

}  // namespace tt
