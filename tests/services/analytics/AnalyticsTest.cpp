/*
 * Drives two analytics services on their own, then both through MyAnalytics, and last a complete
 * program run. The tests judge by what ends up on disk: the services append JSON lines to files in
 * a scratch folder, and the helpers read these back so that line counts and fields can be
 * compared. The keyed service must be started with a well-formed key before it records, while the
 * checked one records only after its asynchronous check has succeeded. Time comes from a lambda or
 * from stepped frames, so durations are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/analytics/MyAnalytics.h"
#include "tests/support/AppRun.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kKey = "ABCDEFGHIJ0123456789";

// A missing file yields an empty vector, because the stream never opens and the loop does not run.
// A line that is not complete JSON makes json::parse throw, which fails the test.
std::vector<json> ReadLines(const fs::path& p) {
  std::vector<json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
  return out;
}

// Reads the raw text rather than parsed fields, so a search through it covers everything that was
// written.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Polls up to 500 times with 10 ms sleeps, about five seconds, then asks once more for the result.
// The condition is therefore evaluated repeatedly and must have no side effects.
bool WaitFor(const std::function<bool()>& cond) {
  for (int i = 0; i < 500 && !cond(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return cond();
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    // The test name in the folder keeps cases apart when they run in separate processes at the
    // same time.
    dir = fs::temp_directory_path() /
          ("tt_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an aborted run would add lines to the event files and upset the exact counts
    // below.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AnalyticsTest, TimedEventsCarryTheirDurationAndTheKeyIsNeverWritten) {
  // The service reads this variable through the lambda's reference, so assigning to it moves the
  // clock.
  double now = 10;
  KeyedAnalyticsService first(dir, [&] { return now; });
  LogCapture log;
  ASSERT_TRUE(first.Start(kKey));
  first.LogEvent("游戏开始");
  first.StartTimedEvent("农场场景");
  now = 42.5;
  first.EndTimedEvent("农场场景");
  first.EndTimedEvent("农场场景");  // already ended: dropped

  auto lines = ReadLines(first.path());
  // One plain event, one start and one end; the second end adds no line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "游戏开始");
  EXPECT_EQ(lines[1]["timed"], "start");
  EXPECT_EQ(lines[2]["event"], "农场场景");
  // Started at 10 and ended at 42.5, which gives 32.5.
  EXPECT_DOUBLE_EQ(lines[2]["duration"].get<double>(), 32.5);
  EXPECT_EQ(ReadAll(first.path()).find(kKey), std::string::npos);
  for (auto& l : log.lines()) EXPECT_EQ(l.text.find(kKey), std::string::npos);
}

TEST_F(AnalyticsTest, MalformedKeyLeavesTheFirstServiceStoppedWithoutNamingTheKey) {
  // Each entry breaks one rule: lower-case letters, 19 characters, 21 characters, and a hyphen
  // among the right 20.
  for (std::string bad : {"abcdefghij0123456789", "ABCDEFGHIJ012345678", "ABCDEFGHIJ0123456789X",
                          "ABCDEFGHIJ01234567-9"}) {
    SCOPED_TRACE(bad);
    KeyedAnalyticsService first(dir, [] { return 0.0; });
    LogCapture log;
    EXPECT_FALSE(first.Start(bad));
    first.LogEvent("去评价");
    // The event logged after the refused start must not even create the file.
    EXPECT_FALSE(fs::exists(first.path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    for (auto& l : log.lines()) EXPECT_EQ(l.text.find(bad), std::string::npos);
  }
}

TEST_F(AnalyticsTest, AnEmptyKeyLeavesTheFirstServiceOffWithOneWarningAndNoError) {
  KeyedAnalyticsService first(dir, [] { return 0.0; });
  LogCapture log;
  EXPECT_FALSE(first.Start(""));
  first.LogEvent("去评价");
  EXPECT_FALSE(fs::exists(first.path()));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnalyticsTest, SecondServiceTakesEventsOnlyAfterItsCheckSucceeds) {
  CheckedAnalyticsService second(dir);
  second.LogEvent("before");
  // Atomic because the callback may run on another thread than the polling test; -1 means that no
  // answer has come yet.
  std::atomic<int> status{-1};
  second.CheckDependenciesAsync([&](int s) { status = s; });
  ASSERT_TRUE(WaitFor([&] { return status.load() >= 0; }));
  EXPECT_EQ(status.load(), CheckedAnalyticsService::Available);
  EXPECT_TRUE(second.IsReady());
  second.LogEvent("after");
  auto lines = ReadLines(dir / "events_checked.jsonl");
  // The event logged ahead of the check is dropped, not queued for later delivery.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "after");
}

TEST_F(AnalyticsTest, SecondServiceWithoutItsFolderNeverBecomesReady) {
  // SetUp creates only the parent folder. The failed check still reports a status, so the wait
  // below ends without the time limit.
  CheckedAnalyticsService second(dir / "missing");
  std::atomic<int> status{-1};
  second.CheckDependenciesAsync([&](int s) { status = s; });
  ASSERT_TRUE(WaitFor([&] { return status.load() >= 0; }));
  EXPECT_EQ(status.load(), CheckedAnalyticsService::FolderMissing);
  EXPECT_FALSE(second.IsReady());
}

TEST_F(AnalyticsTest, MyAnalyticsRoutesPlainAndTimedEvents) {
  MyAnalytics::Configure({kKey, dir});
  {
    World w;
    Node* n = w.CreateNode("MyAnalytics");
    n->AddComponent<MyAnalytics>();
    test::StepFrames(w, 1);
    // The first frame started the check; events may reach the second service only once
    // the flag is up, so whatever happens before that goes to the first one alone.
    ASSERT_TRUE(WaitFor([] { return MyAnalytics::isSecondServiceInit.load(); }));
    MyAnalytics::LogEvent("马厩挤牛奶");
    MyAnalytics::LogEvent("花店场景", true);
    // Sixty steps make up the one second that is expected as the duration below.
    test::StepFrames(w, 60);
    MyAnalytics::EndTimeEvent("花店场景");
    // The component has moved its node to the persistent scene, where it outlives scene changes.
    EXPECT_EQ(n->scene(), w.persistentScene());
  }
  // Leaving the block destroyed the world and the component with it, which lowers the flag again.
  EXPECT_FALSE(MyAnalytics::isSecondServiceInit.load());
  auto first = ReadLines(dir / "events_keyed.jsonl");
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]["event"], "马厩挤牛奶");
  EXPECT_NEAR(first[2]["duration"].get<double>(), 1.0, 1e-6);
  auto second = ReadLines(dir / "events_checked.jsonl");
  // The timed event reaches the keyed file alone; the checked service gets just the plain one.
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["event"], "马厩挤牛奶");
  // Once the component is gone, events go nowhere.
  MyAnalytics::LogEvent("after");
  EXPECT_EQ(ReadLines(dir / "events_keyed.jsonl").size(), 3u);
}

TEST_F(AnalyticsTest, ARunWithABarePrefsFileNameKeepsItsEventsInTheWorkingFolder) {
  // The start control, tapped once the title shows, reports "游戏开始".
  std::ofstream(dir / "start.txt") << "at 330 down 0 world 0 -2.4\nat 332 up 0 world 0 -2.4\n";
  // The run lasts 340 frames, which leaves eight after the release at 332 for the event to be
  // written.
  auto r = test::RunToytown("--headless --scene Title --frames 340 --prefs prefs.json --script " +
                                (dir / "start.txt").string() + " --set analytics_key=" + kKey,
                            dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // This message in the output would mean that the key given on the command line had not taken
  // effect.
  EXPECT_EQ(r.output.find("analytics stay off"), std::string::npos) << r.output;
  auto lines = ReadLines(dir / "events_keyed.jsonl");
  ASSERT_EQ(lines.size(), 1u) << r.output;
  EXPECT_EQ(lines[0]["event"], "游戏开始");
}

}  // namespace
}  // namespace tt
