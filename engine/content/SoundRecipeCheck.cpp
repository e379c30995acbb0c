// The validator reads the sound recipes with the reader the synthesis tool makes the clips
// with, and holds every clip the content names to a recipe: a clip's file is the build's
// output, so one that no recipe makes is left from an earlier build and a fresh one lacks it.
#include <set>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/ContentChecks.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Clashes between files need the whole book; each file is given the problems that are its.
void CheckRecipeFile(const fs::path& file, AssetDatabase&, std::vector<ContentProblem>& out) {
  std::vector<ContentProblem> all;
  ReadRecipeBook(file.parent_path(), all);
  for (auto& p : all)
    if (fs::path(p.file) == file) out.push_back(std::move(p));
}

void CheckClipsHaveRecipes(const std::vector<AssetUse>& uses, AssetDatabase& assets,
                           std::vector<ContentProblem>& out) {
  // Held only to a book that reads: a broken one is named by the file check, and content
  // without recipe files places its clips as files of its own.
  std::vector<ContentProblem> unread;
  const RecipeBook book = ReadRecipeBook(assets.root() / kRecipeFolder, unread);
  if (!unread.empty()) return;
  const fs::path made = assets.root() / kRecipeClipFolder;
  std::set<std::tuple<std::string, std::string, std::string>> told;
  for (const AssetUse& use : uses) {
    if (use.type != typeid(AudioClip)) continue;
    auto file = assets.FindFile(use.type, use.name);
    if (!file) continue;  // a name that finds no clip is a problem of its reader already
    fs::path clip = fs::relative(file->path, made);
    if (clip.empty() || *clip.begin() == "..") continue;
    clip.replace_extension();
    if (book.Find(clip.generic_string()) || !told.emplace(use.file, use.jsonPath, use.name).second)
      continue;
    out.push_back({use.file, use.jsonPath,
                   "no sound recipe makes the clip \"" + use.name +
                       "\"; its file is left from an earlier build"});
  }
}

[[maybe_unused]] const bool registered =
    AddContentCheck({std::string(kRecipeFolder) + "/", CheckRecipeFile, CheckClipsHaveRecipes, {}});

}  // namespace
}  // namespace tt
