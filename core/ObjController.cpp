/*
 * Keeps a copy of Template under the node. Update notices that clone is empty and calls Creator,
 * directly the first time and through a delayed call after that. Created stays up while such a
 * call is pending, so only one is queued.
 */
#include "core/ObjController.h"

#include <algorithm>
#include <cctype>

#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

namespace {
constexpr float kRefillDelay = 1;
}  // namespace

void ObjController::Bind(TypeBuilder<ObjController>& t) {
  t.Field("sprite", &ObjController::sprite)
      .Field("Template", &ObjController::Template)
      .Field("type", &ObjController::type)
      .Field("LargePattern", &ObjController::LargePattern);
}
TT_REGISTER_COMPONENT(ObjController);

void ObjController::Start() {
  if (node()->childCount() == 1) clone = node()->GetChild(0);
  particle = SharedSparkleSystem(*world());
}

void ObjController::Update() {
  if (!clone && !Created) {
    if (First) {
      Invoke("Creator", kRefillDelay, [this] { Creator(); });
      Created = true;
    } else {
      Creator();
      // Set after Creator returns, so this first copy appears without the sparkle.
      First = true;
    }
  }
  // With LargePattern, leaving the shelf already counts as taken; without it, clone has to become
  // empty by itself.
  if (clone && LargePattern && clone->parent() != node()) clone.Reset();
}

void ObjController::Creator() {
  // Cleared ahead of the early returns, so a failed copy is tried again after the delay.
  Created = false;
  if (!Template) {
    Log::Error(node()->name(), " has no template to copy");
    return;
  }
  Node* copy = Instantiate(*Template, node());
  if (!copy) return;
  clone = copy;
  if (auto* r = copy->GetComponent<SpriteRenderer>()) r->sprite = sprite;
  copy->SetLocalPosition({0, -0.00001f, 0});
  std::string name = node()->name();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  copy->SetName(name);
  if (auto* o = copy->GetComponent<OrderContrl>()) {
    o->_type = type;
    // Comes after the sprite swap, so the new box is added to a node that already has its final
    // picture.
    o->FitBox();
  }
  if (First && particle) {
    particle->node()->SetPosition(copy->position());
    particle->Play();
  }
}

}  // namespace tt
