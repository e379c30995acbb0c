#include "locations/street/MakeForage.h"

#include <utility>
#include <vector>

#include "core/Layers.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "core/TouchHits.h"
#include "engine/base/Log.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "locations/street/Forage.h"
#include "scenes/camera/DragMoveCam.h"

namespace tt {

namespace {}  // namespace

void MakeForage::Bind(TypeBuilder<MakeForage>& t) {
  t.Field("sprite", &MakeForage::sprite)
      .Field("Template", &MakeForage::Template)
      .Field("AnimalsOrders", &MakeForage::AnimalsOrders);
}
TT_REGISTER_COMPONENT(MakeForage);

void MakeForage::Start() {
  box = GetComponent<BoxCollider>();
  if (!box)
    Log::Error("MakeForage: the dispenser \"", node()->Path(),
               "\" has no BoxCollider; it cannot be touched");
  particle = SharedSparkleSystem(*world());
  if (!Template) Log::Error("MakeForage: the dispenser \"", node()->Path(), "\" has no Template");
}

void MakeForage::Update() {
  Camera* cam = Camera::main();
  if (!cam || !box || !Template) return;
  // Every new finger is aimed before any piece comes out (the frame's hits stand for the
  // whole frame): a fresh piece lies in front of the rack and must not hide it from a
  // second finger landing in the same frame.
  std::vector<std::pair<int, Vec3>> pulls;
  for (const Touch& t : world()->Get<Input>().touches()) {
    if (t.phase != TouchPhase::Began) continue;
    Vec3 point;
    if (world()->Get<TouchHits>().Hit3D(t, &point) == box.get())
      pulls.emplace_back(t.fingerId, Vec3{point.x, point.y, 0});
  }
  for (const auto& [finger, at] : pulls) {
    SetTouchID(finger);
    FingerID = finger;
    PullPiece(at);
  }
}

void MakeForage::PullPiece(Vec3 at) {
  Node* piece = Template(at, node()->rotation(), node()->root());
  if (!piece) return;
  // The piece must not scroll the view while the finger only holds it where it came out.
  if (auto* scroll = piece->GetComponent<DragMoveCam>()) {
    scroll->canMove = false;
    if (auto* drag = piece->GetComponent<ModelDrag>()) {
      Ref<DragMoveCam> edge(scroll);
      Ref<ModelDrag> mover(drag);
      auto once = std::make_shared<int>(0);
      *once = drag->DragEvent.AddListener(piece, [edge, mover, once] {
        if (edge) edge->canMove = true;
        if (mover) mover->DragEvent.RemoveListener(*once);
      });
    }
  }
  auto* order = piece->GetComponent<OrderContrl>();
  if (auto* sr = piece->GetComponent<SpriteRenderer>(); sr && sprite) sr->sprite = sprite;
  if (order) order->FitBox();
  piece->AddComponent<Forage>()->SetOrder(order, this, particle.get());
  piece->SetLayer(layers::kCarried);
  if (auto* drag = piece->GetComponent<ModelDrag>()) {
    drag->TouchID = drag->FingerID = FingerID;
    drag->isClick = true;
  }
}

}  // namespace tt
