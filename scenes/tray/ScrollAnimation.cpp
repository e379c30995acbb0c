/*
 * Runs the tray and the main camera as a chain of tweens, each step started from the OnKill of the
 * one before. Opening slides the tray up and then lowers the camera; closing runs the other way,
 * camera first, then the tray, then the open control comes back. Both take a new number from
 * slide_, and a callback holding an older number returns at once.
 */
#include "scenes/tray/ScrollAnimation.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "scenes/switching/SceneContrl.h"
#include "services/sound/SoundPool.h"

namespace tt {

void ScrollAnimation::Bind(TypeBuilder<ScrollAnimation>& t) {
  t.Field("OpenBtn", &ScrollAnimation::OpenBtn)
      .Method("OpenScroll", &ScrollAnimation::OpenScroll)
      .Method("Close", &ScrollAnimation::Close);
}
TT_REGISTER_COMPONENT(ScrollAnimation);

namespace {
constexpr int kOpenSound = 19, kCloseSound = 20;
}  // namespace

void ScrollAnimation::Start() {
  rectTransform = node();
  if (Camera* main = Camera::main()) CamStartY = main->node()->position().y;
  if (node()->childCount() > 0) GridGB = node()->GetChild(0);
  if (SceneContrl* sc = SceneContrl::Find()) sc->LoadedScene.AddListener(this, [this] { Close(); });
}

Tween ScrollAnimation::SlideTo(float y, float seconds) {
  Node* n = node();
  return Tweens::To(
      n, [n] { return n->AddRect().anchoredPosition().y; },
      [n](float v) {
        Vec2 at = n->AddRect().anchoredPosition();
        RectTransform::SetAnchoredPosition(*n, {at.x, v});
      },
      y, seconds);
}

void ScrollAnimation::OpenScroll() {
  SoundPool::GetInstance()->PlaySound(kOpenSound);
  if (OpenBtn) OpenBtn->SetActive(false);
  // An open tapped while a close is under way takes over from it: the close's later steps
  // must not slide the tray shut or show the open control again.
  const int slide = ++slide_;
  // Killed after slide_ has gone up, so the OnKill of a close's camera move finds its number
  // outdated and does not start shutting the tray.
  viewTween_.Kill();
  // Measured from the height stored in Start, not from the camera's present one, so reopening
  // halfway through a move does not lower the view further each time.
  float lowered = CamStartY - kViewDrop;
  Ref<ScrollAnimation> self(this);
  tweener1 = SlideTo(kOpenY, 0.4f).OnKill([self, slide, lowered] {
    if (!self || self->slide_ != slide) return;
    if (Camera* main = Camera::main())
      self->viewTween_ = Tweens::MoveY(main->node(), lowered, 0.5f);
  });
  tweener2.Kill();
}

void ScrollAnimation::Close() {
  SoundPool::GetInstance()->PlaySound(kCloseSound);
  Camera* main = Camera::main();
  // Leaves before slide_ changes, so an opening under way keeps its remaining steps.
  if (!main || !rectTransform || !OpenBtn) return;
  const int slide = ++slide_;
  viewTween_.Kill();
  Ref<ScrollAnimation> self(this);
  viewTween_ = Tweens::MoveY(main->node(), CamStartY, 0.5f).OnKill([self, slide] {
    if (!self || self->slide_ != slide) return;
    self->tweener1.Kill();
    self->tweener2 = self->SlideTo(kClosedY, 0.6f).OnKill([self, slide] {
      if (self && self->slide_ == slide && self->OpenBtn) self->OpenBtn->SetActive(true);
    });
  });
}

}  // namespace tt
