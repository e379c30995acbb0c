#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/reflection/ContentContext.h"

namespace tt {

/// Where the recipe book lives and where the build writes its clips, relative to the
/// content folder: recipe "pool/06_egg_crack" becomes sound/generated/pool/06_egg_crack.wav,
/// the clip the game names "Sound/pool/06_egg_crack".
inline constexpr const char* kRecipeFolder = "sound";
inline constexpr const char* kRecipeClipFolder = "sound/generated";

/// One sound inside a clip: a tone (a chirp when `to` differs from `freq`) or a noise
/// burst, shaped by an envelope and optionally filtered.
struct SoundLayer {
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

/// One clip of the book.
struct SoundRecipe {
  std::string file;  ///< output path below the clip folder, without ".wav"
  int number = -1;   ///< sound-pool number; -1 for clips loaded by path
  std::string use;
  uint32_t seed = 1;
  float length = 0.3f;
  float lowpass = 0;  ///< over the whole mix
  std::vector<SoundLayer> layers;
  std::string source;  ///< the recipe file it was read from
};

/// Every clip of the game with the mix settings they share.
struct RecipeBook {
  int sampleRate = 22050;
  float targetRms = 0.1f;  ///< every clip is scaled to this loudness...
  float peakLimit = 0.5f;  ///< ...unless that would push a peak above this
  std::vector<SoundRecipe> recipes;
  std::map<std::string, std::string> settingSources;  ///< mix setting -> the file stating it

  const SoundRecipe* Find(const std::string& file) const;
};

/// Adds one recipe file to the book. Each thing wrong is a problem of the file: one that
/// does not parse with its line and column, any other with its JSON pointer (an unknown
/// key, a missing or mistyped value, an absurd number, a clip's file outside the clip
/// folder, a clip or sound number or mix setting already taken by an earlier file). A
/// clip with a problem is left out. False when the file added a problem.
bool ReadRecipeFile(const std::filesystem::path& file, RecipeBook& book,
                    std::vector<ContentProblem>& problems);

/// The book of one recipe file, or of every .json file of a folder read in name order,
/// without the clips that have a problem. Only a book read without problems is to be made.
RecipeBook ReadRecipeBook(const std::filesystem::path& path, std::vector<ContentProblem>& problems);

}  // namespace tt
