/*
 * Runs a tapping game in which each germ is its own component and a static count ties them
 * together. Awake picks an idle motion by colour, and OnEnable resets the round, hiding the
 * controls and holding the camera. A tap reaches OnClick, which fades the germ and raises the
 * count; the tap that brings it to kGerms plays the finish effect, frees the camera and schedules
 * Close. Close brings the controls back and deactivates the game's root.
 */
#include "locations/home/Bacteria.h"

#include "core/SharedSparkle.h"
#include "core/TownNames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "scenes/buttons/ModelButton.h"
#include "scenes/camera/MoveCamera.h"

namespace tt {

void BindEnum(EnumBuilder<bacteria>& e) {
  e.Value("red", bacteria::red).Value("blue", bacteria::blue).Value("yellow", bacteria::yellow);
}

void Bacteria::Bind(TypeBuilder<Bacteria>& t) {
  t.Field("_bacteria", &Bacteria::_bacteria)
      .Field("sprites", &Bacteria::sprites)
      .Field("Finish", &Bacteria::Finish)
      .Method("OnClick", &Bacteria::OnClick);
}
TT_REGISTER_COMPONENT(Bacteria);

void Bacteria::Awake() {
  if (Camera* main = Camera::main()) {
    moveCamera = main->GetComponent<MoveCamera>();
    Canvas = main->node()->Find(town::kControls);
  }
  // Taken before the switch below, because Hop measures both its rise and its landing from
  // StartPos.y.
  StartPos = node()->localPosition().xy();
  TweenAnimation = GetComponent<tt::TweenAnimation>();
  sr = GetComponent<SpriteRenderer>();
  button = GetComponent<ModelButton>();
  switch (_bacteria) {
    case bacteria::red:
      StartCoroutine(Blink());
      break;
    case bacteria::blue:
      StartCoroutine(Pulse());
      break;
    case bacteria::yellow:
      Hop();
      break;
  }
}

void Bacteria::Start() {
  system = SharedSparkleSystem(*world());
  if (button) button->MyOnClick.AddListener(this, [this] { OnClick(); });
  // The first germ of a game speaks for it, so a short game is reported once.
  Node* game = GameRoot();
  if (!game) return;
  auto germs = game->GetComponentsInChildren<Bacteria>(true);
  if (!germs.empty() && germs.front() == this && germs.size() != kGerms)
    Log::Error("Bacteria ", game->Path(), ": ", germs.size(), " germs; the game ends after ",
               kGerms);
}

Routine Bacteria::Blink() {
  if (sprites.size() < 2 || !sr) co_return;
  while (true) {
    co_await WaitForSeconds(Random::Range(1.4f, 1.5f));
    sr->sprite = sprites[0];
    co_await WaitForSeconds(0.1f);
    sr->sprite = sprites[1];
  }
}

Routine Bacteria::Pulse() {
  if (!TweenAnimation) co_return;
  while (true) {
    if (TweenAnimation) TweenAnimation->Restart();
    Log::Debug(1111111);
    co_await WaitForSeconds(2.5f);
  }
}

// Rises 2 units, returns to the start height, waits 1.5 s and calls itself again, so the motion
// repeats without a loop. Each callback holds a Ref and tests it, since the germ may be gone by
// then.
void Bacteria::Hop() {
  Ref<Bacteria> self = this;
  Tweens::LocalMoveY(node(), StartPos.y + 2, Random::Range(0.4f, 0.5f))
      .SetEase(Ease::OutQuad)
      .OnComplete([self] {
        if (!self) return;
        Tweens::LocalMoveY(self->node(), self->StartPos.y, Random::Range(0.4f, 0.5f))
            .SetEase(Ease::OutQuad)
            .OnComplete([self] {
              if (self)
                self->Invoke("Hop", 1.5f, [self] {
                  if (self) self->Hop();
                });
            });
      });
}

// Any germ being enabled zeroes the shared count, so the germs have to be enabled together;
// enabling one in mid-game would drop the taps made so far. White also restores the alpha that the
// last fade took away, which OnClick insists on.
void Bacteria::OnEnable() {
  if (moveCamera) moveCamera->SetEnabled(false);
  ShowControls(false);
  if (sr) sr->color = Color::white();
  tapped_ = false;
  count = 0;
}

void Bacteria::OnClick() {
  if (tapped_ || !sr || !(sr->color == Color::white())) return;
  tapped_ = true;
  ++count;
  Tweens::Fade(sr.get(), 0, 0.3f);
  if (system) {
    system->node()->SetPosition(node()->position());
    system->Play();
  }
  // Tested for equality, so the finish runs on the sixth counted tap and not again on a seventh.
  if (count != kGerms) return;
  if (Camera* main = Camera::main(); main && Finish) {
    const Vec3 c = main->node()->position();
    Finish->node()->SetPosition({c.x, c.y + kCelebrationHeight, 0});
    Finish->Play();
  }
  if (moveCamera) moveCamera->SetEnabled(true);
  Invoke("Close", kCloseAfter, [this] { Close(); });
}

void Bacteria::ShowControls(bool on) {
  if (Canvas) Canvas->SetActive(on);
  if (Node* controls = node()->root()->Find(town::kControls)) controls->SetActive(on);
}

void Bacteria::Close() {
  ShowControls(true);
  if (Node* game = GameRoot()) game->SetActive(false);
}

// Null when the germ has fewer than two ancestors; callers test for it.
Node* Bacteria::GameRoot() const {
  Node* p = node()->parent();
  return p ? p->parent() : nullptr;
}

}  // namespace tt
