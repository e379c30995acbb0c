/*
 * Follows one finger from press to release and decides whether it was a click or the start of a
 * drag. Awake makes sure there is a collider to hit, and Update then claims a finger that lands on
 * this node. A lift ends the claim, with a click if it is still over the node, while a slide
 * passes the finger to HandOver, which writes its id straight into the ModelDrag or the
 * MoveCamera.
 */
#include "scenes/buttons/ModelButton.h"

#include "core/ModelDrag.h"
#include "core/TouchHits.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/camera/MoveCamera.h"

namespace tt {

void BindEnum(EnumBuilder<_Space>& e) { e.Value("_2D", _Space::_2D).Value("_3D", _Space::_3D); }

void ModelButton::Bind(TypeBuilder<ModelButton>& t) {
  t.Field("MyOnClick", &ModelButton::MyOnClick)
      .Field("_space", &ModelButton::_space)
      .Field("TouchUpExecute", &ModelButton::TouchUpExecute);
}
TT_REGISTER_COMPONENT(ModelButton);

void ModelButton::Awake() {
  FingerID = TouchID = kFreeFinger;
  Box = GetComponent<BoxCollider>();
  Box2D = GetComponent<Collider2D>();
  // The test is for a Collider of whatever shape, so a node with a different one gets no extra
  // box, and Box then stays empty.
  if (_space == _Space::_3D && !GetComponent<Collider>()) Box = node()->AddComponent<BoxCollider>();
  if (_space == _Space::_2D && !Box2D) Box2D = node()->AddComponent<PolygonCollider2D>();
}

bool ModelButton::HitsThisNode(const Touch& t) const {
  Collider* hit = world()->Get<TouchHits>().Hit3D(t);
  // A hit on a child's collider does not count; it has to sit on this very node.
  return hit && hit->node() == node();
}

void ModelButton::HandOver(int finger) {
  if (auto* drag = GetComponent<ModelDrag>()) {
    // Listeners run before the finger is assigned, so they see the drag as it was.
    drag->BeginEvent.Invoke();
    drag->isClick = true;
    drag->FingerID = drag->TouchID = finger;
  } else if (auto* pan = Camera::main()->GetComponent<MoveCamera>()) {
    pan->FingerID = finger;
  }
}

void ModelButton::Update() {
  if (!Camera::main()) return;
  for (const Touch& t : world()->Get<Input>().touches()) {
    if (t.phase == TouchPhase::Began && HitsThisNode(t)) {
      SetTouchID(t.fingerId);
      FingerID = t.fingerId;
      // With TouchUpExecute off the click is already done, but the finger stays claimed and can
      // still turn into a drag.
      if (!TouchUpExecute) MyOnClick.Invoke();
    }
    if (FingerID == kFreeFinger || t.fingerId != FingerID) continue;
    // The first Moved phase gives up the click; there is no minimum distance here.
    if (t.phase == TouchPhase::Moved) {
      HandOver(t.fingerId);
      isClick = false;
      FingerID = TouchID = kFreeFinger;
    } else if (t.phase == TouchPhase::Ended) {
      if (HitsThisNode(t) && TouchUpExecute) {
        Log::Debug("ModelButton ", node()->name());
        MyOnClick.Invoke();
      }
      FingerID = TouchID = kFreeFinger;
    }
    // Without a main camera after a click (the click may have switched scenes) stop here.
    if (!Camera::main()) return;
  }
}

}  // namespace tt
