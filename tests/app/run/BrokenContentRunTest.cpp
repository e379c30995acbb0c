#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/AppRun.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// A copy of the content with one file broken: the run still starts, plays its frames and
// names the file in one error line. (The validator refuses each of these as well.)
TEST(BrokenContentRun, OneBrokenFileIsOneLineAndPlayGoesOn) {
  struct Case {
    const char* what;
    const char* scene;
    const char* file;  // under the content folder; written, or removed when text is null
    const char* text;
  } cases[] = {
      {"settings that do not parse", "Playground", "settings.json", "{\"store_id\": "},
      {"settings missing", "Playground", "settings.json", nullptr},
      {"a setting that is not text", "Playground", "settings.json", "{\"store_id\": 5}"},
      {"a truncated armature", "Demo", "anim/demo/bird.json", "{\"slots\": [{\"name\""},
      {"a corrupt sidecar", "Playground", "art/playground/desk.svg.meta", "{\"pivot\": [0.5,"},
      {"an empty picture", "Playground", "art/playground/desk.svg", ""},
      {"a corrupt clip", "Playground", "sound/generated/Common/Click1.wav", "RIFFjunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = test::ScratchDir("broken_content");
    fs::copy("content", dir / "content", fs::copy_options::recursive);
    fs::path broken = dir / "content" / c.file;
    ASSERT_TRUE(fs::exists(broken)) << broken;
    if (c.text)
      std::ofstream(broken, std::ios::trunc) << c.text;
    else
      fs::remove(broken);
    auto r =
        test::RunToytown("--headless --frames 5 --scene " + std::string(c.scene) + " --content " +
                         (dir / "content").string() + " --dump " + (dir / "dump.json").string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "dump.json")) << "the run did not play its frames";
    int errors = 0, naming = 0;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("[error]") == std::string::npos) continue;
      ++errors;
      naming += line.find(fs::path(c.file).filename().string()) != std::string::npos;
    }
    EXPECT_GE(naming, 1) << r.output;
    EXPECT_EQ(errors, 1) << r.output;
  }
}

}  // namespace
}  // namespace tt
