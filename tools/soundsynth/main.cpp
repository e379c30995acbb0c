// soundsynth RECIPES OUTDIR: writes every clip of the recipe book (a file, or a folder of
// files) as a 16-bit mono WAV.
#include <cstdio>
#include <filesystem>

#include "engine/audio/WavFile.h"
#include "tools/soundsynth/Recipe.h"
#include "tools/soundsynth/Synth.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundsynth RECIPES(.json file or folder) OUTDIR\n");
    return 2;
  }
  std::string error;
  auto book = soundsynth::LoadBook(argv[1], &error);
  if (!book) {
    std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
    return 1;
  }
  const std::filesystem::path out = argv[2];
  for (const auto& recipe : book->recipes) {
    auto mix = soundsynth::Render(recipe, book->sampleRate);
    soundsynth::Level(mix, book->sampleRate, book->targetRms, book->peakLimit);
    const auto file = out / (recipe.file + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!tt::WriteWav(file.string(), soundsynth::ToPcm(mix, book->sampleRate), &error)) {
      std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
      return 1;
    }
  }
  std::printf("soundsynth: %zu clips in %s\n", book->recipes.size(), out.string().c_str());
  return 0;
}
