/*
 * Takes the JSON from the format guide's worked example, builds a content folder from it and
 * checks that it validates, loads and behaves. The files are written first, then ValidateContent
 * reads them through the database, and the scene is loaded into a World from the same database.
 * The docs/ and content/ paths are relative, so the test needs the project root as its working
 * directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Validator.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/engine/content/Fixtures.h"

namespace tt::test {
namespace {

// The JSON blocks of the worked example in docs/content-format.md, in order.
std::vector<std::string> ExampleBlocks() {
  std::ifstream in("docs/content-format.md");
  std::stringstream s;
  s << in.rdbuf();
  std::string doc = s.str();
  std::vector<std::string> blocks;
  size_t at = doc.find("## Worked example");
  // The opening fence with its newline is 8 characters, which the offsets below skip.
  while (at != std::string::npos && (at = doc.find("```json\n", at)) != std::string::npos) {
    size_t end = doc.find("```", at + 8);
    blocks.push_back(doc.substr(at + 8, end - at - 8));
    at = end + 3;
  }
  return blocks;
}

TEST(DocExample, TheWorkedExampleLoadsAsDescribed) {
  auto blocks = ExampleBlocks();
  // An unreadable guide gives no blocks and stops the test here, before they are indexed.
  ASSERT_EQ(blocks.size(), 2u);
  ContentDir dir;
  std::filesystem::create_directories(dir.root() / "art/playground/toys");
  std::filesystem::copy("content/art/playground/toys/teddy.svg",
                        dir.root() / "art/playground/toys/teddy.svg");
  // The file can be empty because the loader below makes a silent clip from the name alone.
  dir.Write("sound/generated/Common/eat.wav", "");
  dir.Write("prefabs/teddy.json", blocks[0]);
  dir.Write("scenes/Playroom.json", blocks[1]);
  dir.Write("scenes/index.json", R"({"scenes": ["Playroom"]})");
  dir.Write("settings.json", "{}");  // every content folder has one
  AssetDatabase db(dir.root());
  db.SetLoader<AudioClip>([](const AssetFile& f) { return AudioClip::CreateSilent(f.name, 0.2f); });
  LogCapture quiet;
  auto problems = ValidateContent(db);
  // front() is evaluated only when the expectation fails, and then the list is not empty.
  EXPECT_TRUE(problems.empty()) << problems.front().ToString();

  World world;
  world.Get<SceneManager>().SetAssets(&db);
  ASSERT_NE(world.Get<SceneManager>().LoadSceneNow("Playroom"), nullptr);
  // The balls start inactive, so they are found below their teddies.
  Node* ball1 = world.Find("Home/teddy1")->Find("ball");
  Node* ball2 = world.Find("Home/teddy2")->Find("ball");
  ASSERT_TRUE(ball1 && ball2);
  EXPECT_FLOAT_EQ(ball2->GetComponent<TweenAnimation>()->endFloat, -0.8f);
  auto* sound1 = world.Find("Home/teddy1")->GetComponent<AudioSource>();
  auto* sound2 = world.Find("Home/teddy2")->GetComponent<AudioSource>();
  // The event of the second copy must reach its own teddy's sound and leave the first one's alone.
  ball2->GetComponent<TweenAnimation>()->onComplete.Invoke();
  EXPECT_FALSE(sound1->isPlaying());
  EXPECT_TRUE(sound2->isPlaying());
}

}  // namespace
}  // namespace tt::test
