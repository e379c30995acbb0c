/*
 * Runs the built soundsynth program as a separate process on recipe files and judges it by its
 * exit status and the WAV files it leaves. The fixture gives each test an output folder, which
 * Run's callers divide further, and removes it afterwards. One test measures the clips made from
 * the project's own recipes, one compares two runs byte for byte and feeds in bad input, and one
 * combines pairs of small recipe files written on the spot. The recipe paths under content are
 * relative, so the working directory has to be the source folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/audio/WavFile.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// The test program lives in <build>/tests, the tool in <build>/tools/soundsynth.
fs::path Tool() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "tools/soundsynth/soundsynth";
}

struct ToolRun : testing::Test {
  // The process id keeps test programs that run at the same time out of each other's folders.
  fs::path out = fs::temp_directory_path() / ("soundsynth_test_" + std::to_string(::getpid()));
  void TearDown() override { fs::remove_all(out); }
  int Run(const std::string& recipes, const fs::path& dir) {
    const std::string cmd =
        Tool().string() + " " + recipes + " " + dir.string() + " >/dev/null 2>&1";
    // This is the status from the shell, not a plain exit code, so callers only compare it with 0.
    return std::system(cmd.c_str());
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Loudest 50 ms of a clip: an independent check that no clip is much louder or softer.
float LoudestWindowRms(const WavData& wav) {
  // At 22050 samples a second the window is 1102 samples and moves on by 551, so a loud spot cut
  // by one window's edge falls inside a neighbour. A clip shorter than one window gives 0.
  const size_t window = static_cast<size_t>(0.05 * wav.sampleRate);
  float best = 0;
  for (size_t at = 0; at + window <= wav.samples.size(); at += window / 2) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += std::pow(wav.samples[i] / 32768.0, 2);
    best = std::max(best, static_cast<float>(std::sqrt(sum / window)));
  }
  return best;
}

TEST_F(ToolRun, WritesEveryNumberedAndCommonClipAsSaneMonoWav) {
  ASSERT_EQ(Run("content/sound", out), 0);
  std::set<std::string> common, pool;
  for (auto& e : fs::directory_iterator(out / "Common")) common.insert(e.path().stem().string());
  for (auto& e : fs::directory_iterator(out / "pool"))
    pool.insert(e.path().filename().string().substr(0, 3));
  EXPECT_EQ(common, (std::set<std::string>{"eat", "Click1", "Click2", "Click3", "Click4"}));
  std::set<std::string> numbers;
  for (int n = 0; n <= 21; ++n) numbers.insert((n < 10 ? "0" : "") + std::to_string(n) + "_");
  EXPECT_EQ(pool, numbers) << "one clip per sound number 0 to 21";

  // Samples are scaled to at most 1, so the first clip's loudness replaces both starting values.
  float softest = 1, loudest = 0;
  for (auto& e : fs::recursive_directory_iterator(out)) {
    if (!e.is_regular_file()) continue;
    SCOPED_TRACE(e.path().string());
    std::string error;
    auto wav = ReadWav(e.path().string(), &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_GE(wav->length(), 0.1f);
    EXPECT_LE(wav->length(), 1.0f);
    int peak = 0;
    for (int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 16384) << "headroom: peaks stay at or below half scale";
    EXPECT_GE(peak, 6000) << "not near-silent";
    // A clip that stops far from zero makes an audible jump; 200 is about 0.6 percent of full
    // scale.
    EXPECT_LE(std::abs(static_cast<int>(wav->samples.back())), 200) << "ends without a click";
    const float rms = LoudestWindowRms(*wav);
    softest = std::min(softest, rms);
    loudest = std::max(loudest, rms);
  }
  // 6 dB is a ratio of about 2, so the loudest clip may have just under twice the RMS of the
  // softest.
  EXPECT_LT(20 * std::log10(loudest / softest), 6.0f) << "clips within 6 dB of each other";
}

TEST_F(ToolRun, OutputIsReproducibleAndBadRecipesFail) {
  ASSERT_EQ(Run("content/sound", out / "a"), 0);
  ASSERT_EQ(Run("content/sound", out / "b"), 0);
  for (const char* clip : {"pool/04_forage.wav", "pool/11_shearing.wav", "Common/eat.wav"})
    EXPECT_EQ(Bytes(out / "a" / clip), Bytes(out / "b" / clip)) << clip;

  fs::create_directories(out);
  std::ofstream(out / "bad.json")
      << R"({"clips": [{"file": "x", "length": 0.2, "layers": [{"type": "saw", "duration": 0.1}]}]})";
  EXPECT_NE(Run((out / "bad.json").string(), out / "c"), 0);
  // The exit status alone would not show a clip left behind by the failed run.
  EXPECT_FALSE(fs::exists(out / "c" / "x.wav"));
  EXPECT_NE(Run("content/sound/no-such.json", out / "d"), 0);
}

// Each room keeps its own recipe file; a clash between two rooms must stop the build
// rather than let one file silently win.
TEST_F(ToolRun, AFolderOfRoomsIsOneBookAndClashesBetweenRoomsFail) {
  // This tail closes the layers list but leaves the clip's object open, so each recipe below adds
  // the closing brackets itself.
  const std::string clip = R"("length": 0.2, "layers": [{"type": "tone", "duration": 0.15}])";
  struct Case {
    const char* name;
    std::string first, second;
  };
  // In the last case both files give peakLimit the same 0.5, so the clash is in the repetition and
  // not in differing values.
  const Case cases[] = {
      {"fine", R"({"sampleRate": 22050, "clips": [{"file": "a/one", "number": 0, )" + clip + "}]}",
       R"({"clips": [{"file": "b/two", "number": 1, )" + clip + "}]}"},
      {"number twice", R"({"clips": [{"file": "a/one", "number": 3, )" + clip + "}]}",
       R"({"clips": [{"file": "b/two", "number": 3, )" + clip + "}]}"},
      {"file twice", R"({"clips": [{"file": "a/one", )" + clip + "}]}",
       R"({"clips": [{"file": "a/one", )" + clip + "}]}"},
      {"setting twice", R"({"peakLimit": 0.5})",
       R"({"peakLimit": 0.5, "clips": [{"file": "b/two", )" + clip + "}]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folders, so a file written for an earlier case cannot satisfy the
    // checks of a later one.
    const fs::path rooms = out / c.name / "rooms", wavs = out / c.name / "wavs";
    fs::create_directories(rooms);
    std::ofstream(rooms / "first.json") << c.first;
    std::ofstream(rooms / "second.json") << c.second;
    const bool fine = std::string(c.name) == "fine";
    // Comparing two truth values tests both directions: the fine pair has to succeed and the
    // others have to fail.
    EXPECT_EQ(Run(rooms.string(), wavs) == 0, fine);
    EXPECT_EQ(fs::exists(wavs / "b/two.wav"), fine) << "a refused book writes nothing";
    EXPECT_EQ(fs::exists(wavs / "a/one.wav"), fine);
  }
}

}  // namespace
}  // namespace tt
