/*
 * Runs the windmill's toys, most of them as switches with a tap counter that is raised before use:
 * an odd count turns the toy on, an even one turns it off. The counters belong to the component,
 * not to the node passed in, so two nodes bound to the same operation would share one state. Apart
 * from the taps, Start launches a delayed particle effect.
 */
#include "locations/windmill/WindmillOtherEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

namespace {
// The secret box's shut x doubles as the duration of both slides.
constexpr float kSecretBoxShut = 0.6167244f;
constexpr float kSecretBoxOpen = -4;
constexpr float kParticleDelay = 15;
}  // namespace

void WindmillOtherEvents::Bind(TypeBuilder<WindmillOtherEvents>& t) {
  t.Field("particlesystem", &WindmillOtherEvents::particlesystem)
      .Method("SecretBoxClick", &WindmillOtherEvents::SecretBoxClick)
      .Method("Rotation", &WindmillOtherEvents::Rotation)
      .Method("Light", &WindmillOtherEvents::Light)
      .Method("Light2", &WindmillOtherEvents::Light2)
      .Method("Water_Faucet1", &WindmillOtherEvents::Water_Faucet1)
      .Method("Water_Faucet2", &WindmillOtherEvents::Water_Faucet2)
      .Method("_SetActive", &WindmillOtherEvents::_SetActive)
      .Method("LogEvent", &WindmillOtherEvents::LogEvent);
}
TT_REGISTER_COMPONENT(WindmillOtherEvents);

void WindmillOtherEvents::Start() { StartCoroutine(StartParticles()); }

Routine WindmillOtherEvents::StartParticles() {
  co_await WaitForSeconds(kParticleDelay);
  // Checked after the wait, because the system may have gone in the meantime.
  if (particlesystem) particlesystem->Play();
}

// The targets are fixed positions, not offsets: taps 1, 2 and 3 send x to -4, 0.6167244 and -4, so
// quick tapping adds up no drift.
void WindmillOtherEvents::SecretBoxClick(Node* tf) {
  if (!tf) return;
  SecretBox_ClickCount += 1;
  Tweens::MoveX(tf, SecretBox_ClickCount % 2 == 1 ? kSecretBoxOpen : kSecretBoxShut,
                kSecretBoxShut);
}

void WindmillOtherEvents::Rotation(Node* tf) {
  if (!tf) return;
  Rotation_ClickCount += 1;
  Vec3 to = Rotation_ClickCount % 2 == 1 ? Vec3{0, 0, -20} : Vec3::zero();
  Tweens::Rotate(tf, to, 0.5f, RotateMode::Fast);
}

// Children without a TweenAnimation are passed over, so other nodes can sit among the lights.
void WindmillOtherEvents::PlayLights(Node* tf, int count) {
  for (const auto& child : tf->children())
    if (auto* a = child->GetComponent<TweenAnimation>()) count % 2 == 1 ? a->Play() : a->Pause();
}

void WindmillOtherEvents::Light(Node* tf) {
  // Checked before the count is raised, so a tap without a node does not flip the state.
  if (!tf) return;
  PlayLights(tf, ++Light_ClickCount);
}

void WindmillOtherEvents::Light2(Node* tf) {
  if (!tf) return;
  PlayLights(tf, ++Light_ClickCount_2);
}

// Needs a non-null node, which both callers ensure. They have already raised the count, so a tap
// refused here for too few children still flips the state.
void WindmillOtherEvents::RunWater(Node* tf, int count) {
  if (tf->childCount() < 3) {
    Log::Error(tf->Path(), ": a water tap needs three children (stream, spout, puddle)");
    return;
  }
  auto* sound = tf->GetComponent<AudioSource>();
  // The stream and the puddle come and go with the water; the wet spout stays wet.
  Node* stream = tf->GetChild(0);
  Node* puddle = tf->GetChild(2);
  if (count % 2 == 1) {
    if (sound) sound->Play();
    Tweens::Scale(stream, 1, 0.2f);
    if (auto* spout = tf->GetChild(1)->GetComponent<SpriteRenderer>()) Tweens::Fade(spout, 1, 0.5f);
    Tweens::Scale(puddle, 1, 0.5f);
  } else {
    if (sound) sound->Pause();
    Tweens::Scale(stream, 0, 0.2f);
    Tweens::Scale(puddle, 0, 0.5f);
  }
}

void WindmillOtherEvents::Water_Faucet1(Node* tf) {
  if (!tf) return;
  RunWater(tf, ++Water_ClickCount_1);
}

void WindmillOtherEvents::Water_Faucet2(Node* tf) {
  if (!tf) return;
  RunWater(tf, ++Water_ClickCount_2);
}

// Reads the node's own flag instead of a counter, so it stays in step when other code shows or
// hides the node.
void WindmillOtherEvents::_SetActive(Node* node) {
  if (node) node->SetActive(!node->activeSelf());
}

void WindmillOtherEvents::LogEvent(std::string name) { MyAnalytics::LogEvent(name); }

}  // namespace tt
