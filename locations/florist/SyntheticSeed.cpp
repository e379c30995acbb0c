/*
 * Mixes up to three colours into a seed. Blue, Yellow and Red go through Choose, which raises the
 * next slot by OnClick and records the colour's mark. Compound turns the sum of the marks into a
 * seed number, Clone creates that seed, and StateReset returns the slots and spins the mixture.
 * ClickCount ties the steps together: it selects the slot, limits the choices to three, and
 * returns to zero at the end of the reset.
 */
#include "locations/florist/SyntheticSeed.h"

#include <string>

#include "core/OrderContrl.h"
#include "core/SharedSparkle.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/NodeTemplateCodec.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void SyntheticSeed::Bind(TypeBuilder<SyntheticSeed>& t) {
  t.Field("_Blue", &SyntheticSeed::_Blue)
      .Field("_Red", &SyntheticSeed::_Red)
      .Field("_Yellow", &SyntheticSeed::_Yellow)
      .Field("color_sprites", &SyntheticSeed::color_sprites)
      .Field("mixed_liquor", &SyntheticSeed::mixed_liquor)
      .Field("_animation", &SyntheticSeed::_animation)
      .Field("particlesystem", &SyntheticSeed::particlesystem)
      .Field("Template", &SyntheticSeed::Template)
      .Field("sprites", &SyntheticSeed::sprites)
      .Method("Blue", &SyntheticSeed::Blue)
      .Method("Yellow", &SyntheticSeed::Yellow)
      .Method("Red", &SyntheticSeed::Red)
      .Method("Compound", &SyntheticSeed::Compound);
}
TT_REGISTER_COMPONENT(SyntheticSeed);

namespace {

SpriteRenderer* RendererOf(const Ref<Node>& n) {
  return n ? n->GetComponent<SpriteRenderer>() : nullptr;
}

/// The seed number of a set of colours, by the sum of their marks; -1 for no colour.
int SeedOf(int sum) {
  // The marks 1, 5 and 10 give every combination its own sum: blue and yellow make 6, seed 3; all
  // three make 16, seed 6.
  switch (sum) {
    case 1:
      return 0;
    case 5:
      return 1;
    case 10:
      return 2;
    case 6:
      return 3;
    case 11:
      return 4;
    case 15:
      return 5;
    case 16:
      return 6;
    default:
      return -1;
  }
}

}  // namespace

void SyntheticSeed::Start() {
  // All three slots return to this one position in StateReset, not just the first.
  if (_Blue) StartPos = _Blue->localPosition();
  Sr_B = RendererOf(_Blue);
  Sr_R = RendererOf(_Red);
  Sr_Y = RendererOf(_Yellow);
  SR_mixed_liquor = RendererOf(mixed_liquor);
  StartCoroutine(PauseBubbles());
  common = SharedSparkleSystem(*world());
  Source = GetComponent<AudioSource>();
}

Routine SyntheticSeed::PauseBubbles() {
  co_await WaitForSeconds(5);
  if (particlesystem) particlesystem->Pause();
}

void SyntheticSeed::OnClick(int index) {
  int before = ClickCount++;
  // Slots fill in click order, whatever the colour: the first click uses _Blue even when red was
  // chosen.
  Node* slot = before == 0   ? _Blue.get()
               : before == 1 ? _Red.get()
               : before == 2 ? _Yellow.get()
                             : nullptr;
  if (!slot) return;
  int n = ClickCount;
  if (auto* sr = slot->GetComponent<SpriteRenderer>()) {
    // Earlier slots draw in front: the orders are 2, 1 and 0.
    sr->sortingOrder = 3 - n;
    if (index >= 0 && index < static_cast<int>(color_sprites.size()))
      sr->sprite = color_sprites[index];
  }
  // Distance and time both grow with n, so slots rise at the same average speed: 0.85 in 0.7 s,
  // then 1.7 in 1.4 s, then 2.55 in 2.1 s.
  tweeners.push_back(Tweens::LocalMoveY(slot, slot->localPosition().y + n * 0.85f, n * 0.7f));
  tweeners.push_back(Tweens::ScaleX(slot, 1.2f, 1).SetLoops(-1, LoopType::Yoyo));
}

void SyntheticSeed::Choose(int picture, int& mark, int value) {
  OnClick(picture);
  // OnClick has already counted this click, so the third passes with 3 and a fourth leaves the
  // marks alone.
  if (ClickCount > 3) return;
  // Assigned, not added, so choosing blue twice still gives 1 and the sum stays one that SeedOf
  // knows.
  mark = value;
  if (_animation) _animation->Play();
}

void SyntheticSeed::Blue() { Choose(2, blue, 1); }
void SyntheticSeed::Yellow() { Choose(1, yellow, 5); }
void SyntheticSeed::Red() { Choose(0, red, 10); }

void SyntheticSeed::Compound() {
  int seed = SeedOf(blue + yellow + red);
  // With no colour chosen the sum is 0; nothing is reset.
  if (seed < 0) {
    Log::Error("合成失败！！！");
    return;
  }
  Clone(seed);
}

void SyntheticSeed::Clone(int index) {
  MyAnalytics::LogEvent("花店种子合成");
  if (Source) Source->Play();
  if (particlesystem) particlesystem->Play();
  Node* seed = Template ? Template(node()->position(), node()->rotation(), node()) : nullptr;
  if (seed) {
    if (auto* sr = seed->GetComponent<SpriteRenderer>();
        sr && index >= 0 && index < static_cast<int>(sprites.size()))
      sr->sprite = sprites[index];
    seed->SetLocalPosition({6, 5, 0});
    // Beds find their crop by this name, so the number must match the seed keys "Seed_0" to
    // "Seed_6".
    seed->SetName("Seed_" + std::to_string(index));
    StartCoroutine(DropSeed(seed));
  } else {
    Log::Error("seed machine ", node()->Path(), " has no seed template");
  }
  // Runs even when no seed was made, so the machine can be used again.
  StateReset();
  if (common && seed) {
    common->node()->SetPosition(seed->position() + Vec3{0, -5, 0});
    common->Play();
  }
}

Routine SyntheticSeed::DropSeed(Ref<Node> seed) {
  co_await WaitForSeconds(0.1f);
  // The reference is tested after the wait, as the seed may have gone in the meantime.
  if (auto* o = seed ? seed->GetComponent<OrderContrl>() : nullptr) o->SetVessels();
}

void SyntheticSeed::StateReset() {
  red = blue = yellow = 0;
  if (_animation) _animation->Pause();
  // The stretching tweens loop without end, and a rise still running would pull against the move
  // back to StartPos.
  for (Tween& t : tweeners) t.Kill();
  tweeners.clear();
  for (SpriteRenderer* sr : {Sr_B.get(), Sr_R.get(), Sr_Y.get()})
    if (sr) sr->sortingOrder = 0;
  for (Node* slot : {_Blue.get(), _Red.get()})
    if (slot) Tweens::LocalMove(slot, StartPos, 0.5f);
  if (_Yellow) {
    Tweens::LocalMove(_Yellow.get(), StartPos, 0.5f).OnComplete([this] {
      if (SR_mixed_liquor) Tweens::Fade(SR_mixed_liquor.get(), 0, 1.5f);
    });
  }
  if (!mixed_liquor) {
    ClickCount = 0;
    return;
  }
  mixed_liquor->SetActive(true);
  // Restores the opacity that the previous round's fade took away.
  if (SR_mixed_liquor) SR_mixed_liquor->color = Color::white();
  // Four steps of 180 degrees make two full turns in 2 s, the same time as the 0.5 s slot return
  // plus the 1.5 s fade.
  Vec3 turn = mixed_liquor->localEulerAngles() + Vec3{0, 0, 180};
  Tweens::LocalRotate(mixed_liquor.get(), turn, 0.5f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(4, LoopType::Incremental)
      .OnComplete([this] {
        if (mixed_liquor) mixed_liquor->SetActive(false);
        ClickCount = 0;
        if (particlesystem) particlesystem->Pause();
      });
}

}  // namespace tt
