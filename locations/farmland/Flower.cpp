/*
 * Hangs a ripe crop's produce and clears the plant away once it is picked. SetModel stores the
 * plant and activates the node, OnEnable fills the hanging points, and LateUpdate waits until
 * Empty holds, then hides plant and set and frees the bed. The hanging_ flag carries the crop's
 * state between these steps.
 */
#include "locations/farmland/Flower.h"

#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/farmland/Container_Soil.h"

namespace tt {

void Flower::Bind(TypeBuilder<Flower>& t) {
  t.Field("pos", &Flower::pos)
      .Field("Template", &Flower::Template)
      .Field("sprites", &Flower::sprites);
}
TT_REGISTER_COMPONENT(Flower);

void Flower::Start() {
  // Begins after the hanging points: with three entries in pos, children 0 to 2 are skipped and
  // child 3 is the first leaf.
  for (int i = static_cast<int>(pos.size()); i < node()->childCount(); ++i) {
    Node* child = node()->GetChild(i);
    if (auto* leaf = child->GetComponent<SpriteRenderer>())
      leafs.emplace_back(leaf);
    else
      Log::Error("请注意，找不到叶子！可能是出现了问题！", child->name(), " ", node()->name());
  }
}

// Shown again with its place, the set keeps the produce it hangs: only a new crop hangs more.
void Flower::OnEnable() {
  if (hanging_) return;
  if (!Template) {
    Log::Error("harvest set ", node()->Path(), " has no produce template: nothing hangs");
    return;
  }
  Vec3 scale = node()->parent() ? node()->parent()->localScale() : Vec3::one();
  for (size_t i = 0; i < pos.size(); ++i) {
    Node* point = pos[i].get();
    if (!point) continue;
    Node* piece = Template(point->position(), point->rotation(), point);
    if (!piece) continue;
    piece->SetLocalPosition(Vec3::zero());
    piece->SetLocalRotation(Quat::identity());
    piece->SetLocalScale(scale);
    // A point without an entry in sprites keeps the template's own picture.
    if (i < sprites.size())
      if (auto* sr = piece->GetComponent<SpriteRenderer>()) sr->sprite = sprites[i];
    if (auto* o = piece->GetComponent<OrderContrl>()) o->FitBox();
    piece->SetName(node()->name());
  }
  hanging_ = true;
  withered = false;
}

bool Flower::Empty() const {
  for (const auto& point : pos)
    if (point && point->childCount() == 1) return false;
  return true;
}

void Flower::SetModel(Node* model) {
  // Set before activation, because LateUpdate does nothing without a plant.
  DragonModel = model;
  node()->SetActive(true);
}

void Flower::LateUpdate() {
  if (!Empty() || withered || !DragonModel) return;
  withered = true;
  // Cleared so that the next showing hangs a new crop; withered keeps this block from repeating.
  hanging_ = false;
  DragonModel->SetActive(false);
  node()->SetActive(false);
  Node* crop = node()->parent();
  Node* bedNode = crop ? crop->parent() : nullptr;
  if (auto* bed = bedNode ? bedNode->GetComponent<Container_Soil>() : nullptr) bed->Have = false;
}

}  // namespace tt
