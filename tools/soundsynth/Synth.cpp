/*
 * Turns a sound recipe into 16-bit samples in three steps that callers run in order: Render mixes
 * the layers into a float buffer, Level scales it to a common loudness, and ToPcm converts it.
 * Level measures with ActiveRms and Peak. Filters carry state from sample to sample, so each layer
 * gets its own pair, while the noise of all layers in a clip comes from one seeded generator.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Ends every clip with a short fade so that no clip clicks when it stops.
constexpr float kTailFade = 0.005f;
// Loudness is the RMS of the sounding part only, so that a clip with pauses (munching,
// two clicks) is as loud as a continuous one: 10 ms windows, skipping those more than
// 20 dB below the loudest.
constexpr float kLoudnessWindow = 0.01f;
// Compared with mean squares, not RMS values, so 20 dB is a factor of 0.01 here.
constexpr double kQuietWindow = 0.01;

// One-pole filters: gentle slopes, which is all these sounds need.
struct LowPass {
  // With a = 1 the output equals the input, so a cutoff of 0 passes sound through. At 1000 Hz and
  // a rate of 22050, a is about 0.25.
  float a = 1, y = 0;
  LowPass(float cutoff, int rate) {
    if (cutoff > 0) a = 1.0f - std::exp(static_cast<float>(-kTwoPi * cutoff / rate));
  }
  float operator()(float x) { return y += a * (x - y); }
};
struct HighPass {
  LowPass low;
  bool on;
  HighPass(float cutoff, int rate) : low(cutoff, rate), on(cutoff > 0) {}
  // The flag is needed because an inactive low-pass returns x itself, and x - x would be silence.
  float operator()(float x) { return on ? x - low(x) : x; }
};

// The parts multiply. With attack 0.01 and decay 0.1, the level at 0.11 s is exp(-1), about 0.37,
// before any release.
float Envelope(const tt::SoundLayer& l, float t) {
  float e = l.attack > 0 ? std::min(1.0f, t / l.attack) : 1.0f;
  if (l.decay > 0 && t > l.attack) e *= std::exp(-(t - l.attack) / l.decay);
  const float left = l.duration - t;
  if (l.release > 0 && left < l.release) e *= std::max(0.0f, left / l.release);
  return e;
}

float Wave(tt::SoundLayer::Wave w, double phase) {
  if (w == tt::SoundLayer::Wave::Sine) return static_cast<float>(std::sin(phase));
  // Wraps the growing phase to one cycle, 0 up to 1. The triangle starts at -1, crosses 0 at a
  // quarter and peaks at 1 halfway.
  const double p = phase / kTwoPi - std::floor(phase / kTwoPi);
  return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

void AddLayer(const tt::SoundLayer& l, int rate, std::mt19937& rng, std::vector<float>& out) {
  const size_t first = static_cast<size_t>(l.start * rate);
  const size_t count = static_cast<size_t>(l.duration * rate);
  LowPass low(l.lowpass, rate);
  HighPass high(l.highpass, rate);
  const float to = l.to > 0 ? l.to : l.freq;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float x;
    // The shift leaves 24 bits, which a float holds exactly; the division and subtraction map them
    // to -1 up to just below 1.
    if (l.kind == tt::SoundLayer::Kind::Noise) {
      // Raw engine output: the standard distributions differ between libraries.
      x = static_cast<float>(rng() >> 8) / static_cast<float>(1 << 23) - 1.0f;
    } else {
      // Exponential glide: equal musical steps per second sound smoother than linear Hz.
      float f = l.freq * std::pow(to / l.freq, t / l.duration);
      if (l.vibratoRate > 0)
        f *= 1 + l.vibratoDepth * static_cast<float>(std::sin(kTwoPi * l.vibratoRate * t));
      // Summing the phase step by step keeps the wave continuous while the pitch moves. A glide
      // from 400 to 1600 Hz passes 800 Hz halfway.
      phase += kTwoPi * f / rate;
      x = Wave(l.wave, phase);
      for (size_t h = 0; h < l.harmonics.size(); ++h)
        x += l.harmonics[h] * static_cast<float>(std::sin(phase * static_cast<double>(h + 2)));
    }
    out[first + i] += l.gain * Envelope(l, t) * high(low(x));
  }
}

}  // namespace

std::vector<float> Render(const tt::SoundRecipe& recipe, int sampleRate) {
  std::vector<float> mix(static_cast<size_t>(recipe.length * sampleRate), 0.0f);
  // Layers draw from this in turn, so adding or lengthening a noise layer changes the noise of
  // those after it.
  std::mt19937 rng(recipe.seed);
  for (const tt::SoundLayer& l : recipe.layers) AddLayer(l, sampleRate, rng, mix);
  if (recipe.lowpass > 0) {
    LowPass low(recipe.lowpass, sampleRate);
    for (float& x : mix) x = low(x);
  }
  // At 22050 Hz this is 110 samples, the last scaled to 0. The min keeps the index valid for
  // shorter clips.
  const size_t fade = std::min(mix.size(), static_cast<size_t>(kTailFade * sampleRate));
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
  return mix;
}

float ActiveRms(const std::vector<float>& mix, int sampleRate) {
  // At least one sample, or the loop below would never advance.
  const size_t window = std::max<size_t>(1, static_cast<size_t>(kLoudnessWindow * sampleRate));
  std::vector<double> energy;
  for (size_t at = 0; at < mix.size(); at += window) {
    double sum = 0;
    const size_t end = std::min(mix.size(), at + window);
    for (size_t i = at; i < end; ++i) sum += static_cast<double>(mix[i]) * mix[i];
    energy.push_back(sum / static_cast<double>(end - at));
  }
  const double loudest = energy.empty() ? 0 : *std::max_element(energy.begin(), energy.end());
  double sum = 0;
  int counted = 0;
  // Window energies 0.04, 0.04 and 0.0001 set the bar at 0.0004, so the last is skipped and the
  // result is 0.2.
  for (double e : energy)
    if (e >= loudest * kQuietWindow) {
      sum += e;
      ++counted;
    }
  return counted ? static_cast<float>(std::sqrt(sum / counted)) : 0.0f;
}

float Peak(const std::vector<float>& mix) {
  float p = 0;
  for (float x : mix) p = std::max(p, std::fabs(x));
  return p;
}

void Level(std::vector<float>& mix, int sampleRate, float targetRms, float peakLimit) {
  const float rms = ActiveRms(mix, sampleRate), peak = Peak(mix);
  if (rms <= 0 || peak <= 0) return;
  // With RMS 0.05, peak 0.4, target 0.1 and limit 0.5, the factors are 2 and 1.25; the smaller
  // wins.
  const float scale = std::min(targetRms / rms, peakLimit / peak);
  for (float& x : mix) x *= scale;
}

tt::WavData ToPcm(const std::vector<float>& mix, int sampleRate) {
  tt::WavData wav;
  wav.sampleRate = sampleRate;
  wav.samples.reserve(mix.size());
  // Clamping first keeps the result within -32767 to 32767, which fits int16_t.
  for (float x : mix)
    wav.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
  return wav;
}

}  // namespace soundsynth
