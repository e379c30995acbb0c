/*
 * Seats a hat on the first head in reach and hands back the one worn before. ChangeCap takes the
 * pose from CapData by hat number and the wearer's node name, then parents the hat to the head,
 * records it with Hold and moves it into place.
 */
#include "characters/CapData.h"
#include "characters/Dressing.h"
#include "characters/Holding.h"
#include "core/Layers.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "engine/base/Log.h"

namespace tt {

namespace {
constexpr float kHeadReach = 1.3f;
constexpr float kPutSeconds = 0.3f;
}  // namespace

bool ChangeCap(OrderContrl& hat, std::vector<Ref<OrderContrl>>& humanList, int idnex) {
  Log::Debug("换帽子的方法执行了");
  CapData* table = CapData::GetInstance();
  for (const Ref<OrderContrl>& ref : humanList) {
    OrderContrl* w = ref.get();
    // A wearer still handing something over is passed by, because the swap below may start another
    // hand-over.
    if (!w || hat.lastParent() == w->node() || IsHandingOver(*w)) continue;
    Node* head = w->node()->Find(rig::kHead);
    if (!head) continue;
    float distance = Vec2::Distance(head->position().xy(), hat.position().xy());
    Log::Debug("换帽子", w->node()->name(), " ", idnex, " ", hat.node()->name(), " ", distance);
    if (distance >= kHeadReach) continue;
    // Looked up before anything moves, so a hat or kind the table lacks changes nothing.
    const capData* row = table->Row(idnex, w->node()->name());
    if (!row) {
      Log::Error("帽子表里没有 ", idnex, " 号帽子给 ", w->node()->name());
      continue;
    }
    hat.SetParent(head);
    hat.node()->SetLayer(w->node()->root()->layer());
    w->Hold(HoldSlot::head, hat);
    Log::Debug("到这里还行");
    Log::Debug("帽子位置为", row->pos.x, ",", row->pos.y, ",", row->pos.z);
    using Move = OrderContrl::PutMove;
    // The row's pose is local to the head, so the hat must already be its child.
    hat.PutOn({{Move::Kind::localRotate, row->Rotation},
               {Move::Kind::localMove, row->pos},
               {Move::Kind::scale, row->Scale}},
              kPutSeconds);
    // Two children mean the new hat joined an old one, which then sits at index 0.
    if (head->childCount() == 2) {
      Node* before = head->GetChild(0);
      // Takes off the worn tilt, such as -24.7 degrees on huli.
      before->SetEulerAngles(Vec3::zero());
      before->SetParent(nullptr);
      before->SetLayer(layers::kWorld);
      if (auto* old = before->GetComponent<OrderContrl>()) {
        old->ComesFrom(w->node());
        HandOver(*w, *old);
      }
    }
    return true;
  }
  Log::Error("换帽子失败……");
  return false;
}

}  // namespace tt
