/*
 * Packs the row by arithmetic on endPos, the spot each character is heading for, so a slide that
 * is cut short by the next one loses no distance. The caller first sets the character's endPos and
 * changes its parent; AddCharacter or MinusCharacter then shifts the neighbours through Slide, and
 * Fit sums the widths of the children now present.
 */
#include "scenes/tray/FitScroll.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "scenes/tray/ScrollAnimation.h"
#include "scenes/tray/ScrollItem.h"

namespace tt {

void FitScroll::Bind(TypeBuilder<FitScroll>& t) { t.Method("Fit", &FitScroll::Fit); }
TT_REGISTER_COMPONENT(FitScroll);

void FitScroll::Start() {
  rect = node();
  if (Node* parent = node()->parent()) scroll = parent->GetComponent<ScrollAnimation>();
  if (Node* drop = node()->parent() ? node()->parent()->Find("Renwubanshi_1") : nullptr)
    Collider_bs = drop->GetComponent<Collider>();
  Fit();
}

void FitScroll::Fit() {
  float width = 0;
  for (const auto& child : node()->children())
    if (auto* item = child->GetComponent<ScrollItem>()) width += item->Width();
  RectData& r = node()->AddRect();
  r.SetSizeDelta({width, r.sizeDelta().y});
}

void FitScroll::Slide(Node* character, float sign) {
  auto* moved = character ? character->GetComponent<ScrollItem>() : nullptr;
  if (!moved) return;
  float half = moved->Width() * 0.5f;
  for (const auto& child : node()->children()) {
    auto* item = child->GetComponent<ScrollItem>();
    if (!item || item == moved || item->endPos.x == moved->endPos.x) continue;
    // When a character 200 wide joins at x 300, a neighbour at 200 heads for 100 and one at 400
    // for 500. When it leaves, the sign turns both steps round and closes the gap.
    float step = item->endPos.x < moved->endPos.x ? -half : half;
    item->tweener.Kill();
    item->endPos.x += sign * step;
    Node* n = child.get();
    item->tweener = Tweens::To(
        n, [n] { return n->AddRect().anchoredPosition(); },
        [n](Vec2 v) { RectTransform::SetAnchoredPosition(*n, v); }, item->endPos, 0.3f);
  }
  Fit();
}

void FitScroll::AddCharacter(Node* character) {
  Log::Debug("AddCharacter ", character ? character->name() : "");
  Slide(character, 1);
}

void FitScroll::MinusCharacter(Node* character) { Slide(character, -1); }

}  // namespace tt
