// The validator reads content/settings.json as a run does: a file that does not parse, or
// a value that is not text, is a problem of that file.
#include "engine/content/ContentChecks.h"
#include "engine/platform/Settings.h"

namespace tt {
namespace {

void CheckSettings(const std::filesystem::path& file, AssetDatabase&,
                   std::vector<ContentProblem>& out) {
  ParseError err;
  if (!LoadContentFile(file, &err)) return AddParseProblem(err, out);
  Settings settings;
  CollectProblems(file, out, [&] { return settings.LoadDefaults(file); });
}

[[maybe_unused]] const bool registered = AddContentCheck({"settings.json", CheckSettings, {}, {}});

}  // namespace
}  // namespace tt
