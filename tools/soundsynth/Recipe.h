#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundsynth {

/// One sound inside a clip: a tone (a chirp when `to` differs from `freq`) or a noise
/// burst, shaped by an envelope and optionally filtered.
struct Layer {
  enum class Kind { Tone, Noise } kind = Kind::Tone;
  enum class Wave { Sine, Triangle } wave = Wave::Sine;
  float start = 0;                          ///< seconds into the clip
  float duration = 0;                       ///< seconds
  float freq = 440;                         ///< Hz at the start (tones)
  float to = 0;                             ///< Hz at the end; 0 keeps `freq`
  std::vector<float> harmonics;             ///< extra partials 2, 3, ... as fractions of the first
  float vibratoRate = 0, vibratoDepth = 0;  ///< Hz, and depth as a fraction of the pitch
  float attack = 0.005f;                    ///< seconds of linear rise
  float decay = 0;        ///< exponential decay time constant after the attack; 0 holds
  float release = 0.01f;  ///< seconds of fade at the end
  float gain = 1;
  float lowpass = 0, highpass = 0;  ///< one-pole cut-offs in Hz; 0 is off
};

struct Recipe {
  std::string file;  ///< output path below the output folder, without ".wav"
  int number = -1;   ///< sound-pool number; -1 for clips loaded by path
  std::string use;
  uint32_t seed = 1;
  float length = 0.3f;
  float lowpass = 0;  ///< over the whole mix
  std::vector<Layer> layers;
};

struct Book {
  int sampleRate = 22050;
  float targetRms = 0.1f;  ///< every clip is scaled to this loudness...
  float peakLimit = 0.5f;  ///< ...unless that would push a peak above this
  std::vector<Recipe> recipes;
};

/// The book of one recipe file, or of every .json file of a folder (one file per room or
/// place). Nothing, with the reason in `error`, when a file is missing or malformed, a
/// mix setting is stated twice, or two clips share a file or a sound number.
std::optional<Book> LoadBook(const std::string& path, std::string* error);

}  // namespace soundsynth
