#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A checkout on a file system that ignores case (macOS, Windows) keeps one of two paths
// that differ only by case and silently loses the other.

namespace tt::test {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

/// Each group of two or more paths that are one path to a case-blind file system.
std::vector<std::string> CaseOnlyTwins(const std::vector<std::string>& paths) {
  std::map<std::string, std::vector<std::string>> byLower;
  for (const std::string& p : paths) byLower[Lower(p)].push_back(p);
  std::vector<std::string> twins;
  for (auto& [lower, group] : byLower) {
    if (group.size() < 2) continue;
    std::string line;
    for (const std::string& p : group) line += (line.empty() ? "" : " and ") + p;
    twins.push_back(line);
  }
  return twins;
}

TEST(PathCase, PathsThatDifferOnlyByCaseAreFound) {
  EXPECT_EQ(CaseOnlyTwins({"scenes/SceneName.h", "scenes/scenename.h", "scenes/Scene.h"}),
            std::vector<std::string>{"scenes/SceneName.h and scenes/scenename.h"});
  EXPECT_EQ(CaseOnlyTwins({"Docs/a.md", "docs/b.md", "docs/A.md"}),
            std::vector<std::string>{"Docs/a.md and docs/A.md"});
  EXPECT_TRUE(CaseOnlyTwins({"a/b.h", "a/b.cpp", "b/b.h"}).empty());
}

TEST(PathCase, NoTwoPathsOfTheCheckoutDifferOnlyByCase) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  for (auto it = fs::recursive_directory_iterator("."); it != fs::recursive_directory_iterator();
       ++it) {
    std::string name = it->path().filename().string();
    bool skipped = name == ".git" || name.rfind("build", 0) == 0 || name == "tour" || name == "out";
    if (it->is_directory() && skipped && it.depth() == 0) {
      it.disable_recursion_pending();
      continue;
    }
    paths.push_back(it->path().lexically_relative(".").generic_string());
  }
  ASSERT_GT(paths.size(), 100u) << "run from the checkout (ctest does)";
  std::string report;
  for (const std::string& line : CaseOnlyTwins(paths)) report += "\n  " + line;
  EXPECT_TRUE(report.empty()) << "paths that a case-blind file system takes for one:" << report;
}

}  // namespace
}  // namespace tt::test
