// The validator reads each sound recipe file with the synthesis tool's own reader, so a
// recipe the build would stop on is named by --validate too.
#include "engine/content/ContentChecks.h"
#include "tools/soundsynth/Recipe.h"

namespace tt::app {
namespace {

void CheckRecipes(const std::filesystem::path& file, AssetDatabase&,
                  std::vector<ContentProblem>& out) {
  std::string error;
  if (!soundsynth::LoadBook(file.string(), &error)) out.push_back({file.string(), "", error});
}

[[maybe_unused]] const bool registered = AddContentCheck({"sound/", CheckRecipes});

}  // namespace
}  // namespace tt::app
