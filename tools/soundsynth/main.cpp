// soundsynth RECIPES OUTDIR: writes every clip of the recipe book (a file, or a folder of
// files) as a 16-bit mono WAV. The book is read and checked by the engine's reader, the
// one the validator uses, so a recipe --validate passes is one the build can make.
#include <cstdio>
#include <filesystem>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WavFile.h"
#include "tools/soundsynth/Synth.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundsynth RECIPES(.json file or folder) OUTDIR\n");
    return 2;
  }
  std::vector<tt::ContentProblem> problems;
  const tt::RecipeBook book = tt::ReadRecipeBook(argv[1], problems);
  if (!problems.empty()) {
    for (const auto& p : problems) std::fprintf(stderr, "soundsynth: %s\n", p.ToString().c_str());
    return 1;
  }
  std::string error;
  const std::filesystem::path out = argv[2];
  for (const auto& recipe : book.recipes) {
    auto mix = soundsynth::Render(recipe, book.sampleRate);
    soundsynth::Level(mix, book.sampleRate, book.targetRms, book.peakLimit);
    const auto file = out / (recipe.file + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!tt::WriteWav(file.string(), soundsynth::ToPcm(mix, book.sampleRate), &error)) {
      std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
      return 1;
    }
  }
  std::printf("soundsynth: %zu clips in %s\n", book.recipes.size(), out.string().c_str());
  return 0;
}
