/*
 * Scrolls two panels sideways with one finger, without an end. A new touch takes over the drag and
 * sets the anchor; each move shifts both panels by the distance since the last one, then Wrap
 * sends a panel that has gone too far round to its partner's other side.
 */
#include "scenes/appmap/Map.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {
namespace {
constexpr float kPanelReach = 24;
}

void Map::Bind(TypeBuilder<Map>&) {}
TT_REGISTER_COMPONENT(Map);

void Map::Start() {
  box = GetComponent<BoxCollider>();
  if (node()->childCount() > 1) {
    child_1 = node()->GetChild(0);
    child_2 = node()->GetChild(1);
  } else {
    Log::Error("Map ", node()->name(), " needs two panels as its first children");
  }
}

void Map::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  for (const Touch& t : world()->Get<Input>().touches()) {
    Vec3 w = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
    Vec2 at{w.x, w.y};
    if (t.phase == TouchPhase::Began) {
      SetTouchID(t.fingerId);
      StartPos = at;
      FingerID = t.fingerId;
    } else if (t.phase == TouchPhase::Moved && FingerID >= 0 && FingerID == t.fingerId) {
      Node* a = child_1.get();
      Node* b = child_2.get();
      if (!a || !b) continue;
      float dx = at.x - StartPos.x;
      for (Node* p : {a, b}) {
        Vec3 lp = p->localPosition();
        p->SetLocalPosition({lp.x + dx, lp.y, lp.z});
      }
      // The anchor follows the finger; otherwise the next move would add this distance again.
      StartPos = at;
      Wrap(a, b);
      Wrap(b, a);
    } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) &&
               t.fingerId == FingerID) {
      TouchID = kFreeFinger;
      FingerID = kFreeFinger;
    }
  }
}

void Map::Wrap(Node* moved, const Node* other) {
  Vec3 lp = moved->localPosition();
  if (lp.x > kPanelReach || lp.x < -kPanelReach)
    moved->SetLocalPosition({2 * other->localPosition().x - lp.x, lp.y, lp.z});
}

}  // namespace tt
