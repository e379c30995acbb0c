#pragma once
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WavFile.h"

namespace soundsynth {

/// The recipe's mix as floats in [-1, 1], before levelling. The same recipe and seed
/// always give the same samples.
std::vector<float> Render(const tt::SoundRecipe& recipe, int sampleRate);

/// Scales the sounding part to the target RMS, or lower where a peak would pass the limit.
void Level(std::vector<float>& mix, int sampleRate, float targetRms, float peakLimit);

tt::WavData ToPcm(const std::vector<float>& mix, int sampleRate);

/// RMS of the sounding part of the clip: the loudness Level evens out.
float ActiveRms(const std::vector<float>& mix, int sampleRate);
float Peak(const std::vector<float>& mix);

}  // namespace soundsynth
