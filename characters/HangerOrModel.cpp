/*
 * Turns a touch on a model or hanger into a drag of the garment it wears. For each touch that
 * begins, Update looks up the worn garment and checks that the touch hit this node. It then moves
 * the garment up to the root, clears the clothing layers and starts the garment's ModelDrag with
 * that finger.
 */
#include "characters/HangerOrModel.h"

#include "core/Layers.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "core/TouchHits.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

void HangerOrModel::Bind(TypeBuilder<HangerOrModel>& t) { (void)t; }
TT_REGISTER_COMPONENT(HangerOrModel);

namespace {

// Looks at direct children only and returns the first match, or null when nothing is worn.
Node* WornGarment(const Node* model) {
  for (const auto& child : model->children())
    if (child->name().find(rig::kGarment) != std::string::npos) return child.get();
  return nullptr;
}
}  // namespace

void HangerOrModel::Awake() { box = GetComponent<BoxCollider>(); }

void HangerOrModel::Update() {
  for (const Touch& touch : world()->Get<Input>().touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    Node* garment = WornGarment(node());
    if (!garment) continue;
    garment->SetLayer(layers::kCarried);
    Collider* hit = world()->Get<TouchHits>().Hit3D(touch);
    if (!hit || hit->node() != node()) continue;
    // Dressed hides the garment it puts on, so it must be shown again here.
    garment->SetActive(true);
    garment->SetParent(node()->root());
    auto* order = garment->GetComponent<OrderContrl>();
    if (order && order->sprites.size() > 1 && order->mainRenderer())
      order->mainRenderer()->sprite = order->sprites[1];
    for (auto* r : node()->GetComponentsInChildren<SpriteRenderer>(true)) r->color = Color::clear();
    auto* drag = garment->GetComponent<ModelDrag>();
    // The drag starts only if SetTouchID accepts the finger. Listeners of BeginEvent run with
    // isClick already set but before FingerID is assigned.
    if (drag && drag->SetTouchID(touch.fingerId)) {
      drag->isClick = true;
      drag->BeginEvent.Invoke();
      drag->FingerID = touch.fingerId;
    }
  }
}

}  // namespace tt
