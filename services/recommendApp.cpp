/*
 * Start caches the slot's image and its first child's; Update then waits for both pictures and
 * applies them in one go. A click hands a non-empty Link to GrownUpGate.
 */
#include "services/recommendApp.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "services/GrownUpGate.h"

namespace tt {

void recommendApp::Bind(TypeBuilder<recommendApp>& t) { t.Field("Link", &recommendApp::Link); }
TT_REGISTER_COMPONENT(recommendApp);

void recommendApp::Start() {
  image = node()->GetComponent<Image>();
  if (node()->childCount() > 0) image2 = node()->GetChild(0)->GetComponent<Image>();
}

void recommendApp::Update() {
  // The count is a latch: it turns 1 after the pictures are applied, so pictures assigned later
  // are ignored until it is 0 again.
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
    }
    badge->SetLocalPosition({0, 0, 0});
    if (badge->rect()) badge->rect()->anchoredPosition = {0, 0};
  }
  count = 1;
}

void recommendApp::OnPointerClick(PointerEventData&) {
  if (!Link.empty()) GrownUpGate::OpenUrl(Link);
}

}  // namespace tt
