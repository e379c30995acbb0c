/*
 * Simulates a particle emitter and hands its particles to the draw list. Play starts a cycle with
 * a burst; after that Simulate, called from Update with the frame time, moves and retires the
 * living particles before it adds new ones. Both go through Emit, which is where the particle
 * limit is kept. cycleTime_ tracks the place in the cycle and owed_ the fraction of a particle not
 * yet emitted. CollectDraws only reads this state, working out size and colour from each
 * particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

// A white disc with a soft rim, made once and shared by every dot particle.
const std::shared_ptr<Texture>& DotTexture() {
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int kSize = 32;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Distance from the pixel's centre to the disc's centre. Alpha is full up to 15, zero from
        // 16 on, and falls in between: 15.5 gives 0.5, stored as 128.
        float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
        float a = std::clamp(kSize / 2.0f - d, 0.0f, 1.0f);
        uint8_t* p = &rgba[(y * kSize + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
      }
    return Texture::FromPixels(kSize, kSize, std::move(rgba));
  }();
  return dot;
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(world()->time().deltaTime); }

void ParticleSystem::Play() {
  // Resuming leaves cycleTime_ and owed_ as they were, so the cycle goes on from where it was held
  // and no second burst comes.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (emitting_) return;
  emitting_ = true;
  started_ = true;
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  emitting_ = false;
  paused_ = false;
}

void ParticleSystem::Pause() {
  if (isPlaying()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // With maxParticles 1000 and 995 alive, a request for 10 makes 5. The other 5 are dropped, not
  // owed. The result is negative when the limit was lowered below the living count, hence the test
  // that follows.
  count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  const Vec3 origin = node()->position();
  const float base = direction + node()->eulerAngles().z;
  for (int i = 0; i < count; ++i) {
    // `unit` runs from -0.5 to 0.5, so `spread` is the full width: direction 90 and spread 30 on
    // an unrotated node give angles from 75 to 105 degrees.
    float angle = (base + unit(rng_) * spread) * kDeg2Rad;
    Particle p;
    p.position = origin;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Living particles are stepped before any are emitted, so a new one stays at the node's position
  // with age 0 until the next step. Velocity changes before position, so the move already includes
  // this step's gravity.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += Vec3(p.velocity * dt);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  cycleTime_ += dt;
  const float cycle = duration > 0 ? duration : 0;
  // Frame steps rarely add up to the duration exactly in float; a hair short counts.
  const bool cycleEnds = cycleTime_ + 1e-5f >= cycle;
  float emittingFor = dt;
  if (cycleEnds) {
    emittingFor -= cycleTime_ - cycle;
    if (!loop) emitting_ = false;
  }
  owed_ += rateOverTime * std::max(emittingFor, 0.0f);
  // Only whole particles are emitted and the rest is carried: 2.5 owed emits 2 and keeps 0.5. The
  // small addition lets 2.99995 count as 3; owed_ then turns slightly negative, which evens out in
  // later steps.
  int due = static_cast<int>(owed_ + 1e-4f);
  owed_ -= due;
  Emit(due);
  if (emitting_ && cycleEnds) {
    // Keeps the time past the cycle's end, so 1.2 in a cycle of 1 goes on from about 0.2. The
    // tolerance is added before fmod so that a time a hair short wraps to 0 too. A zero cycle
    // skips fmod, which would give NaN.
    cycleTime_ = cycle > 0 ? std::max(std::fmod(cycleTime_ + 1e-5f, cycle) - 1e-5f, 0.0f) : 0;
    Emit(burstCount);
  }
}

void ParticleSystem::CollectDraws(DrawSink& sink) const {
  if (particles_.empty()) return;
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : DotTexture().get();
  Rect source = sprite && sprite->texture ? sprite->rect
                                          : Rect{0, 0, static_cast<float>(texture->width()),
                                                 static_cast<float>(texture->height())};
  const float aspect = source.width > 0 ? source.height / source.width : 1;
  DrawItem d;
  d.texture = texture;
  d.source = source;
  d.sortingLayer = SortingLayers::ValueOf(sortingLayer);
  d.sortingOrder = sortingOrder;
  for (const Particle& p : particles_) {
    // Share of the life that has passed; a lifetime of zero counts as its end. With startSize 0.1
    // and endSizeScale 3, halfway gives 0.1 × (1 + 2 × 0.5) = 0.2.
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
    float size = startSize * (1 + (endSizeScale - 1) * t);
    d.position = p.position;
    d.size = {size, size * aspect};
    d.color = startColor * Color::Lerp(Color::white(), endColorScale, t);
    sink.Add(d);
  }
}

void ParticleSystem::Bind(TypeBuilder<ParticleSystem>& t) {
  using P = ParticleSystem;
  t.Field("playOnAwake", &P::playOnAwake)
      .Field("loop", &P::loop)
      .Field("duration", &P::duration)
      .Field("burstCount", &P::burstCount)
      .Field("rateOverTime", &P::rateOverTime)
      .Field("maxParticles", &P::maxParticles)
      .Field("startLifetime", &P::startLifetime)
      .Field("startSpeed", &P::startSpeed)
      .Field("direction", &P::direction)
      .Field("spread", &P::spread)
      .Field("gravity", &P::gravity)
      .Field("startSize", &P::startSize)
      .Field("endSizeScale", &P::endSizeScale)
      .Field("startColor", &P::startColor)
      .Field("endColorScale", &P::endColorScale)
      .Field("sprite", &P::sprite)
      .Field("sortingLayer", &P::sortingLayer)
      .Field("sortingOrder", &P::sortingOrder)
      .Method("Play", &P::Play)
      .Method("Stop", &P::Stop)
      .Method("Pause", &P::Pause)
      .Method("Clear", &P::Clear)
      .State([](const P& p, Json& out) {
        out["isPlaying"] = p.isPlaying();
        out["isEmitting"] = p.isEmitting();
        out["isPaused"] = p.isPaused();
        out["particleCount"] = p.particleCount();
      });
}

TT_REGISTER_COMPONENT(ParticleSystem);

}  // namespace tt
