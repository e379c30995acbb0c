// Feeds arbitrary bytes to the sound recipe reader, as the validator and the synthesiser
// read a recipe file, twice into one book so the second read meets every name taken.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzFile.h"

namespace {
std::filesystem::path g_file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Log::SetConsole(false);
  g_file = tt::fuzz::ScratchFolder("recipe") / "room.json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::fuzz::WriteInput(g_file, data, size);
  tt::RecipeBook book;
  std::vector<tt::ContentProblem> problems;
  tt::ReadRecipeFile(g_file, book, problems);
  tt::ReadRecipeFile(g_file, book, problems);
  for (const auto& recipe : book.recipes) (void)book.Find(recipe.file);
  return 0;
}
