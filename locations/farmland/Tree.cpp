#include "locations/farmland/Tree.h"

#include "core/OrderContrl.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Tree::Bind(TypeBuilder<Tree>& t) {
  t.Field("Template", &Tree::Template)
      .Field("FruitSprites", &Tree::FruitSprites)
      .Field("FruitSprite", &Tree::FruitSprite)
      .Field("Leaf", &Tree::Leaf)
      .Field("random", &Tree::random)
      .Method("OnClick", &Tree::OnClick);
}
TT_REGISTER_COMPONENT(Tree);

void Tree::Start() {
  // Only a tree that draws its kinds needs two of them.
  if (random && FruitSprites.size() < 2) Log::Error("Error:FruitSprites.Count<2");
  OnClick();
  count = Hanging();
}

int Tree::Hanging() const {
  int n = 0;
  // Stopping one short of childCount leaves out the last child; a node with one child or none
  // gives 0.
  for (int i = 0; i + 1 < node()->childCount(); ++i) n += node()->GetChild(i)->childCount();
  return n;
}

bool Tree::Empty() const {
  for (int i = 0; i + 1 < node()->childCount(); ++i)
    if (node()->GetChild(i)->childCount() == 1) return false;
  return true;
}

std::shared_ptr<Sprite> Tree::DrawKind() {
  int kinds = static_cast<int>(FruitSprites.size());
  if (kinds == 0) return FruitSprite;
  if (kinds == 1) {
    index = 0;
    return FruitSprites[0];
  }
  // Drawing from the other kinds keeps the draw uniform and never waits.
  int drawn = index >= 0 && index < kinds ? Random::Range(0, kinds - 1) : Random::Range(0, kinds);
  // With three kinds and index 1 the draw is 0 or 1, and a 1 is shifted to 2, so the last kind
  // cannot come up twice running.
  if (index >= 0 && index < kinds && drawn >= index) ++drawn;
  index = drawn;
  return FruitSprites[drawn];
}

void Tree::OnClick() {
  if (!Empty() || growing_) return;
  growing_ = random ? DrawKind() : FruitSprite;
  nextSlot_ = 0;
  // Called by name while the place is away, the crop starts when the tree is seen again.
  if (node()->activeInHierarchy()) StartCoroutine(Grow());
}

// Leaving the place stops the growing routine; the crop goes on from the slot it reached.
void Tree::OnEnable() {
  if (growing_) StartCoroutine(Grow());
}

Routine Tree::Grow() {
  while (nextSlot_ + 1 < node()->childCount()) {
    Node* slot = node()->GetChild(nextSlot_++);
    if (Node* piece = Template ? Template(slot->position(), slot->rotation(), slot) : nullptr) {
      piece->SetLocalPosition(Vec3::zero());
      if (auto* sr = piece->GetComponent<SpriteRenderer>()) sr->sprite = growing_;
      if (auto* o = piece->GetComponent<OrderContrl>()) o->FitBox();
      piece->SetLocalScale(Vec3::zero());
      Tweens::Scale(piece, 1.0f, 0.4f);
    }
    co_await WaitForSeconds(0.5f);
  }
  growing_.reset();
}

void Tree::Update() {
  int n = Hanging();
  // Without this return an empty tree would schedule another OnClick every frame.
  if (n == count) return;
  if (n < count && Leaf) Leaf->animation.Play(Leaf->animationName, 1);
  count = n;
  if (n == 0) Invoke("OnClick", 1.0f, [this] { OnClick(); });
}

}  // namespace tt
