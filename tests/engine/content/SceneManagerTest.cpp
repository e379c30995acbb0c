/*
 * Drives SceneManager through its ways of changing scenes: at once, at the end of a frame, in the
 * background and preloaded. The fixture writes a small content folder, and the tests advance the
 * world with Step, because deferred work only shows after a frame. Checks then compare the active
 * scene's name, the nodes that World::Find can reach, and whether components have awoken, which
 * together tell a live scene from one that is built but held. Main is made large on purpose so
 * that its loading spans several frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "tests/engine/content/Fixtures.h"

namespace tt::test {
namespace {

// Builds a scene file of roots * (1 + childrenEach) nodes: 40 roots with 4 children make 200.
// Child names repeat under each root, so a test reaches one by its path, as in "n39/c3", the last
// node written. The Receiver on each root records its label on waking, which shows whether fields
// were filled in first.
std::string ManyNodes(int roots, int childrenEach) {
  Json list = Json::array();
  for (int i = 0; i < roots; ++i) {
    Json children = Json::array();
    for (int c = 0; c < childrenEach; ++c) children.push_back({{"name", "c" + std::to_string(c)}});
    list.push_back({{"name", "n" + std::to_string(i)},
                    {"components", {{{"type", "Receiver"}, {"fields", {{"label", "set"}}}}}},
                    {"children", children}});
  }
  return Json{{"roots", list}}.dump();
}

class Scenes : public ::testing::Test {
 protected:
  Scenes() : db(dir.root()) {
    db.MakeCurrent();
    dir.Write("scenes/index.json", R"({"scenes": ["Title", "Loading", "Main"]})");
    dir.Write("scenes/Title.json", R"({"roots": [{"name": "title"}]})");
    dir.Write("scenes/Loading.json", R"({"roots": [{"name": "bar"}]})");
    dir.Write("scenes/Main.json", ManyNodes(40, 4));
    sm().SetAssets(&db);
  }
  SceneManager& sm() { return world.Get<SceneManager>(); }
  void Step() { world.Step(1.0 / 60); }

  // The order of these members matters: db is built from dir's path, and world, which holds a
  // pointer to db through its SceneManager, is destroyed before db, and db before the folder.
  ContentDir dir;
  AssetDatabase db;
  World world;
};

TEST_F(Scenes, FirstSceneIsTheOneContentNamesFirst) {
  EXPECT_EQ(sm().SceneNames(), (std::vector<std::string>{"Title", "Loading", "Main"}));
  EXPECT_EQ(sm().FirstSceneName(), "Title");
}

TEST_F(Scenes, BackgroundProgressClimbsAndActivationWaits) {
  ASSERT_NE(sm().LoadSceneNow("Loading"), nullptr);
  Node* keeper = world.CreateNode("analytics");
  sm().DontDestroyOnLoad(keeper);
  sm().SetNodesPerFrame(20);  // 200 nodes: ten frames of building
  auto load = sm().LoadSceneAsync("Main");
  ASSERT_NE(load, nullptr);
  load->allowSceneActivation = false;

  std::vector<float> seen;
  // The frame limit turns a load that is stuck into a failed check below instead of an endless
  // loop.
  for (int frame = 0; frame < 2000 && load->progress() < 0.9f; ++frame) {
    Step();
    seen.push_back(load->progress());
    // Progress stays at 0 until the file has been read, which takes real time and not frames. The
    // pause keeps the loop from using up its 2000 frames before the read ends.
    if (load->progress() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  std::vector<float> distinct(seen.begin(), seen.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // 200 nodes at 20 a frame give about ten different values; 8 leaves some slack.
  EXPECT_GE(distinct.size(), 8u) << "progress should climb in steps, not jump";

  // Far more frames than the build needed: a held load must stay at 0.9 however long it waits.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FALSE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(sm().activeSceneName(), "Loading");
  EXPECT_EQ(world.Find("n0"), nullptr) << "a held scene is not live yet";
  ASSERT_NE(load->scene(), nullptr);
  // The nodes exist and can be reached through the load, but waking them is put off until
  // activation, so held scenes run no game code.
  EXPECT_FALSE(load->scene()->roots()[0]->GetComponent<Receiver>()->awoken());

  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(sm().activeSceneName(), "Main");
  EXPECT_EQ(world.FindScene("Loading"), nullptr);
  EXPECT_EQ(world.Find("bar"), nullptr);
  ASSERT_NE(world.Find("n39/c3"), nullptr);
  // "set" here means the fields from the file were in place before the component awoke.
  EXPECT_EQ(world.Find("n0")->GetComponent<Receiver>()->labelAtAwake, "set");
  EXPECT_NE(world.Find("analytics"), nullptr) << "nodes marked to survive loads survive";
}

TEST_F(Scenes, AdditiveLoadUnloadAndDeferredReplace) {
  ASSERT_NE(sm().LoadSceneNow("Title"), nullptr);
  ASSERT_NE(sm().LoadSceneNow("Loading", LoadSceneMode::Additive), nullptr);
  // An additive load leaves the active scene alone, so later lookups by active name still mean
  // Title.
  EXPECT_EQ(sm().activeSceneName(), "Title");
  EXPECT_NE(world.Find("bar"), nullptr);
  EXPECT_TRUE(sm().UnloadSceneAsync("Loading"));
  EXPECT_NE(world.Find("bar"), nullptr) << "unloads wait for the end of the frame";
  Step();
  EXPECT_EQ(world.Find("bar"), nullptr);
  EXPECT_NE(world.Find("title"), nullptr);

  // Unlike LoadSceneNow, this only queues the change; the old scene stays active until the Step
  // below.
  sm().LoadScene("Loading");
  EXPECT_EQ(sm().activeSceneName(), "Title");
  Step();
  EXPECT_EQ(sm().activeSceneName(), "Loading");
  EXPECT_EQ(world.Find("title"), nullptr);
}

// A replacing load made at once wins over a background load asked for before it, whether
// that load is still being read, half built or built and held: the scene loaded at once
// stays, and the background load ends without a scene of its own.
TEST_F(Scenes, ALoadMadeAtOnceSupersedesABackgroundLoadInFlight) {
  enum Stage { reading, building, held };
  for (Stage stage : {reading, building, held}) {
    SCOPED_TRACE(stage);
    ASSERT_NE(sm().LoadSceneNow("Loading"), nullptr);
    sm().SetNodesPerFrame(20);
    auto load = sm().LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    // In the reading stage no frame is run at all, so the replacing load arrives before any node
    // is built. For the building stage the window from 0.3 to below 0.9 proves that the load was
    // caught halfway.
    if (stage != reading) {
      const float until = stage == building ? 0.3f : 0.9f;
      for (int frame = 0; frame < 2000 && load->progress() < until; ++frame) {
        Step();
        if (load->progress() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_GE(load->progress(), until);
      if (stage == building) {
        ASSERT_LT(load->progress(), 0.9f);
      }
    }
    ASSERT_NE(sm().LoadSceneNow("Title"), nullptr);
    // Activation is allowed only after the replacement. A background load that had survived would
    // now go live during the 30 frames and be caught by the checks below.
    load->allowSceneActivation = true;
    for (int i = 0; i < 30; ++i) {
      Step();
      if (!load->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->scene(), nullptr);
    EXPECT_EQ(sm().activeSceneName(), "Title");
    EXPECT_NE(world.Find("title"), nullptr);
    EXPECT_EQ(world.Find("n0"), nullptr);
    EXPECT_EQ(world.FindScene("Main"), nullptr);
    // Looking through all scenes also catches a leftover that a search for the name "Main" would
    // miss.
    for (Scene* scene : world.scenes())
      if (scene != world.persistentScene()) {
        EXPECT_EQ(scene->name(), "Title");
      }
  }
}

// A preloaded scene is read and built while the current one plays, hidden, and holds up
// no background load asked for after it; a replacing load of its name shows the nodes
// built ahead at the end of that frame, whether or not the background had finished them,
// and any other replacing load drops it.
TEST_F(Scenes, APreloadedSceneIsBuiltAheadHiddenAndShownByTheLoadOfItsName) {
  auto stepUntil = [&](auto done) {
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  enum Stage { reading, held };
  for (Stage stage : {reading, held}) {
    SCOPED_TRACE(stage);
    ASSERT_NE(sm().LoadSceneNow("Title"), nullptr);
    auto preload = sm().Preload("Main");
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(sm().Preload("Main"), preload) << "asked twice, loaded once";
    // In the reading stage the load follows the preload with no frame between, so the single Step
    // below has to finish the read and all 200 nodes.
    if (stage == held) {
      auto other = sm().LoadSceneAsync("Loading", LoadSceneMode::Additive);
      ASSERT_NE(other, nullptr);
      stepUntil([&] { return preload->progress() >= 0.9f && other->isDone(); });
      ASSERT_FLOAT_EQ(preload->progress(), 0.9f);
      EXPECT_TRUE(other->isDone()) << "a held preload holds up no other load";
      EXPECT_EQ(world.Find("n0"), nullptr) << "hidden while held";
      EXPECT_FALSE(preload->scene()->roots()[0]->GetComponent<Receiver>()->awoken());
      EXPECT_EQ(sm().activeSceneName(), "Title");
      // Main is already built, so changing its file now shows whether the load below uses the
      // built nodes or reads again.
      dir.Write("scenes/Main.json", R"({"roots": [{"name": "rewritten"}]})");
    }
    sm().LoadScene("Main");
    Step();
    EXPECT_EQ(sm().activeSceneName(), "Main");
    EXPECT_TRUE(preload->isDone());
    ASSERT_NE(world.Find("n39/c3"), nullptr);
    EXPECT_EQ(world.Find("n0")->GetComponent<Receiver>()->labelAtAwake, "set");
    EXPECT_EQ(world.Find("rewritten"), nullptr) << "the file is not read again";
    EXPECT_EQ(world.FindScene("Title"), nullptr);
    EXPECT_EQ(world.FindScene("Loading"), nullptr);
    // Puts the large scene back, since the preload after the loop must find n0's file as the
    // fixture wrote it.
    dir.Write("scenes/Main.json", ManyNodes(40, 4));
  }

  ASSERT_NE(sm().LoadSceneNow("Title"), nullptr);
  auto dropped = sm().Preload("Main");
  ASSERT_NE(dropped, nullptr);
  stepUntil([&] { return dropped->progress() >= 0.9f; });
  // A replacing load of another name: the finished but hidden nodes must go, and the preload must
  // still report that it is done.
  ASSERT_NE(sm().LoadSceneNow("Loading"), nullptr);
  Step();
  EXPECT_TRUE(dropped->isDone());
  EXPECT_EQ(dropped->scene(), nullptr);
  EXPECT_EQ(world.FindScene("Main"), nullptr);
  EXPECT_EQ(world.Find("n0"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreErrorsNotCrashes) {
  LogCapture log;
  EXPECT_EQ(sm().LoadSceneNow("Nowhere"), nullptr);
  // This path would lead back to a file that exists, so the refusal shows that a scene name is not
  // treated as a path.
  EXPECT_EQ(sm().LoadSceneAsync("../scenes/Main"), nullptr);
  EXPECT_FALSE(sm().UnloadSceneAsync("Nowhere"));
  EXPECT_TRUE(log.Contains("scene not found: \"Nowhere\"", LogLevel::Error));
}

}  // namespace
}  // namespace tt::test
