#include "services/store/recommendApp.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "services/store/GrownUpGate.h"

namespace tt {

void recommendApp::Bind(TypeBuilder<recommendApp>& t) { t.Field("Link", &recommendApp::Link); }
TT_REGISTER_COMPONENT(recommendApp);

void recommendApp::Start() {
  image = node()->GetComponent<Image>();
  if (node()->childCount() > 0) {
    Node* badge = node()->GetChild(0);
    image2 = badge->GetComponent<Image>();
    if (badge->rect()) badgeBox_ = badge->rect()->sizeDelta();
  }
}

void recommendApp::Update() {
  if (count != 0 || !sprite || !moreApp) return;
  if (Image* i = image.get()) {
    i->sprite = sprite;
    i->color = Color{1, 1, 1, 1};
  }
  if (node()->childCount() > 0) {
    Node* badge = node()->GetChild(0);
    badge->SetActive(true);
    if (Image* b = image2.get()) {
      b->sprite = moreApp;
      b->SetNativeSize();
      FitIntoBox(*badge);
    }
    badge->SetLocalPosition({0, 0, 0});
    if (badge->rect()) badge->rect()->SetAnchoredPosition({0, 0});
  }
  count = 1;
}

// The service sends pictures of any size; at its native size a large badge would cover
// the whole title. It keeps its shape and fills the box the content gave it.
void recommendApp::FitIntoBox(Node& badge) const {
  RectData& rect = badge.AddRect();
  Vec2 size = rect.sizeDelta();
  if (size.x <= 0 || size.y <= 0 || badgeBox_.x <= 0 || badgeBox_.y <= 0) return;
  rect.SetSizeDelta(size * std::min(badgeBox_.x / size.x, badgeBox_.y / size.y));
}

void recommendApp::OnPointerClick(PointerEventData&) {
  if (!Link.empty()) GrownUpGate::OpenUrl(Link);
}

}  // namespace tt
