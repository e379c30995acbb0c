#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A small emitter stepped by the world's frame time. Particles live in world space:
/// moving the node after emission leaves them where they are. Each emission cycle lasts
/// `duration`: it starts with `burstCount` particles and adds `rateOverTime` per second.
class ParticleSystem : public Component, public Drawable {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<ParticleSystem>& t);
  bool playOnAwake = true;  ///< plays whenever the component is enabled
  bool loop = true;
  float duration = 5;
  int burstCount = 0;
  float rateOverTime = 10;
  int maxParticles = 1000;
  float startLifetime = 1;
  float startSpeed = 5;
  float direction = 90;  ///< degrees from +x, counter-clockwise, plus the node's z rotation
  float spread = 0;      ///< full width in degrees of the cone around `direction`
  Vec2 gravity;          ///< world units per second squared
  float startSize = 0.1f;  ///< world units (a sprite's width; its height keeps the aspect)
  float endSizeScale = 1;  ///< size at the end of a life, as a share of the start size
  Color startColor;
  Color endColorScale;     ///< multiplies the colour at the end of a life (alpha 0 fades)
  std::shared_ptr<Sprite> sprite;  ///< null draws a round dot
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  /// Starts a cycle (emitting its burst now), or resumes when paused; nothing when it
  /// is already emitting.
  void Play();
  /// Stops emitting; living particles run out their lives. isPlaying stays true until
  /// the last is gone.
  void Stop();
  /// Holds every particle and the cycle still until Play.
  void Pause();
  /// Removes every living particle (emission goes on if playing).
  void Clear();
  bool isPlaying() const { return emitting_ || (started_ && !particles_.empty()); }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }
  void Seed(uint32_t seed) { rng_.seed(seed); }

  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances the system by `dt` seconds (Update does this with the frame time).
  void Simulate(float dt);
  void CollectDraws(DrawSink& sink) const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> particles_;
  std::mt19937 rng_{0x5eedu};
  float cycleTime_ = 0;
  float owed_ = 0;  // fractional particles carried to the next step
  bool emitting_ = false;
  bool paused_ = false;
  bool started_ = false;
};

}  // namespace tt
