/*
 * Holds the registered content checks and turns what a content reader reports into a list of
 * problems. CollectProblems runs one reader while a temporary fatal handler and a log capture
 * listen, then merges the two so that a file that fails to parse is listed once. Checks enter
 * through AddContentCheck and are read back through ContentChecks.
 */
#include "engine/content/ContentChecks.h"

#include "engine/base/Log.h"

namespace tt {
namespace {
std::vector<ContentCheck>& Registry() {
  // Built on first use, so checks can register during static initialisation in whatever order.
  static std::vector<ContentCheck> checks;
  return checks;
}
}  // namespace

bool ContentCheck::Claims(const std::string& relative) const {
  if (path.empty() || path.back() != '/') return relative == path;
  // With the path "sound/", "sound/a.json" is claimed but "sound/old/a.json" is not.
  return relative.size() > path.size() && relative.compare(0, path.size(), path) == 0 &&
         relative.find('/', path.size()) == std::string::npos &&
         std::filesystem::path(relative).extension() == ".json";
}

void CollectProblems(const std::filesystem::path& file, std::vector<ContentProblem>& out,
                     const std::function<bool()>& read) {
  size_t before = out.size();
  int unparsed = 0;  // each was logged too, just before its handler ran
  SetFatalContentHandler([&](const ParseError& err) {
    AddParseProblem(err, out);
    ++unparsed;
  });
  bool loaded;
  std::vector<LogCapture::Line> lines;
  {
    LogCapture capture;
    loaded = read();
    lines = capture.lines();
  }
  // The validator's own handler: a missing file is a problem, not a stop.
  SetFatalContentHandler([](const ParseError&) {});
  for (auto& line : lines) {
    if (line.level != LogLevel::Error) continue;
    // Each counted parse failure cancels one such line, since the handler already added its
    // problem.
    if (unparsed > 0 && line.text.starts_with("content file does not parse")) {
      --unparsed;
      continue;
    }
    out.push_back({file.string(), "", line.text});
  }
  if (!loaded && out.size() == before) out.push_back({file.string(), "", "does not load"});
}

bool AddContentCheck(ContentCheck check) {
  Registry().push_back(std::move(check));
  return true;
}

const std::vector<ContentCheck>& ContentChecks() { return Registry(); }

}  // namespace tt
