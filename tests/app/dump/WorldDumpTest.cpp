/*
 * Checks the JSON that app::DumpWorld produces for small worlds built in code: bound fields under
 * "fields", what is going on at run time under "state". ComponentOf finds a component by node path
 * and type name, and StateOf builds on it to fetch the state object. The last test walks the type
 * registry instead of a fixed list, so a newly registered component is covered without a new test.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/WorldDump.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/support/Recorder.h"

namespace tt::test {
namespace {

// Content cannot name it; the dump still lists it.
class Unregistered : public Component {};

// Returns a pointer into `dump`, so the caller must keep that dump alive while using it. Every
// node with the path is searched, and null means none of them holds the type.
const nlohmann::json* ComponentOf(const nlohmann::json& dump, const std::string& path,
                                  const std::string& type) {
  for (auto& n : dump["nodes"])
    if (n["path"] == path)
      for (auto& c : n["components"])
        if (c["type"] == type) return &c;
  return nullptr;
}

// A component's run-time state in a dump; empty (and a failure) when there is none.
nlohmann::json StateOf(const nlohmann::json& dump, const std::string& path,
                       const std::string& type) {
  const nlohmann::json* c = ComponentOf(dump, path, type);
  if (c && c->contains("state")) return (*c)["state"];
  ADD_FAILURE() << path << " " << type << " shows no state";
  // Looking up a key in an empty object gives null, so a caller's comparison can still run after
  // the failure is recorded.
  return nlohmann::json::object();
}

TEST(WorldDump, GameAndEngineComponentsShowTheirRegisteredFields) {
  World world;
  world.SetActiveScene(world.CreateScene("S"));
  Node* cam = world.CreateNode("cam");
  auto* move = cam->AddComponent<MoveCamera>();
  move->Left = -3;
  move->UseSpring = true;
  Node* view = world.CreateNode("view");
  Node* grid = world.CreateNode("grid", view);
  view->AddComponent<ScrollRect>()->content = grid;
  view->AddComponent<Unregistered>();

  auto dump = app::DumpWorld(world);

  auto* m = ComponentOf(dump, "cam", "MoveCamera");
  // Stops the test here when the component is missing, since the next lines dereference the
  // pointer.
  ASSERT_NE(m, nullptr) << dump.dump(1);
  EXPECT_EQ((*m)["fields"]["Left"], -3);
  EXPECT_EQ((*m)["fields"]["UseSpring"], true);
  auto* s = ComponentOf(dump, "view", "ScrollRect");
  ASSERT_NE(s, nullptr);
  // A reference to a node is written as that node's path from the root, not as its bare name.
  EXPECT_EQ((*s)["fields"]["content"], "view/grid");
  // Without a registered name the type appears under its C++ name, less the leading tt::, and has
  // no fields to show.
  auto* u = ComponentOf(dump, "view", "test::(anonymous namespace)::Unregistered");
  ASSERT_NE(u, nullptr) << dump.dump(1);
  EXPECT_TRUE((*u)["fields"].empty());
}

// Beside what content set, the dump shows what is going on: a sound or a particle system
// playing, the animation an armature runs and how far it is.
TEST(WorldDump, SoundsParticlesAndArmaturesShowWhatTheyArePlaying) {
  World world;
  world.SetActiveScene(world.CreateScene("S"));
  AudioSource* speaker;
  ParticleSystem* sparkle;
  Armature* hen;
  {
    World::BuildScope scope(world);  // as content builds them: fields first, then awake
    speaker = world.CreateNode("speaker")->AddComponent<AudioSource>();
    // With playOnAwake off here and on the particle system, the first dump is a quiet baseline:
    // anything playing later was started by the Play calls below.
    speaker->playOnAwake = false;
    speaker->volume = 0.5f;
    speaker->clip = AudioClip::CreateSilent("hum", 2);
    sparkle = world.CreateNode("sparkle")->AddComponent<ParticleSystem>();
    sparkle->playOnAwake = false;
    sparkle->loop = false;
    sparkle->duration = 0.4f;
    // One burst and no steady rate make the particle count exact, so the test can expect 5 and not
    // a range.
    sparkle->burstCount = 5;
    sparkle->rateOverTime = 0;
    hen = world.CreateNode("hen")->AddComponent<Armature>();
    auto data = std::make_shared<ArmatureData>();
    // A one-second animation played twice, which fixes the times and play counts expected below.
    data->animations.push_back(AnimationData{"walk", 1.0f, 2, {}, {}});
    hen->data = data;
  }
  test::StepFrames(world, 1);

  auto quiet = app::DumpWorld(world);
  EXPECT_EQ(StateOf(quiet, "speaker", "AudioSource")["isPlaying"], false);
  EXPECT_EQ(StateOf(quiet, "sparkle", "ParticleSystem")["isPlaying"], false);
  EXPECT_TRUE(StateOf(quiet, "hen", "Armature")["animation"].is_null());

  speaker->Play();
  sparkle->Play();
  hen->animation.Play("walk");
  // 30 frames come to about 0.5 s. The armature is then halfway through its first pass, so no play
  // is counted yet. The particle system is past its 0.4 s duration but must still report playing,
  // with its five particles present.
  test::StepFrames(world, 30);
  auto busy = app::DumpWorld(world);
  auto sound = StateOf(busy, "speaker", "AudioSource");
  EXPECT_EQ(sound["isPlaying"], true);
  EXPECT_EQ(sound["isPaused"], false);
  auto particles = StateOf(busy, "sparkle", "ParticleSystem");
  EXPECT_EQ(particles["isPlaying"], true);
  EXPECT_EQ(particles["particleCount"], 5);
  auto armature = StateOf(busy, "hen", "Armature");
  EXPECT_EQ(armature["animation"], "walk");
  EXPECT_EQ(armature["isPlaying"], true);
  EXPECT_EQ(armature["currentPlayTimes"], 0);
  EXPECT_NEAR(armature["currentTime"].get<float>(), 0.5f, 0.02f);
  // 0.5 is exact in binary, so the float field can be compared for equality; a volume such as 0.3
  // could not.
  EXPECT_EQ((*ComponentOf(busy, "speaker", "AudioSource"))["fields"]["volume"], 0.5)
      << "the content's fields stay beside the state";

  // Paused and playing are separate flags: a paused sound must show isPaused true and isPlaying
  // false.
  speaker->Pause();
  // 30 + 90 frames make about 2 s, enough for both passes of the walk. The finished armature still
  // names its animation, now with two plays counted.
  test::StepFrames(world, 90);
  auto after = app::DumpWorld(world);
  EXPECT_EQ(StateOf(after, "speaker", "AudioSource")["isPaused"], true);
  EXPECT_EQ(StateOf(after, "speaker", "AudioSource")["isPlaying"], false);
  EXPECT_EQ(StateOf(after, "sparkle", "ParticleSystem")["isPlaying"], false);
  auto done = StateOf(after, "hen", "Armature");
  EXPECT_EQ(done["animation"], "walk");
  EXPECT_EQ(done["isCompleted"], true);
  EXPECT_EQ(done["currentPlayTimes"], 2);
}

// No component needs an edit to the dump: whatever its type binds is written.
TEST(WorldDump, EveryRegisteredComponentDumpsEveryFieldItBinds) {
  for (const TypeInfo* info : TypeRegistry::All()) {
    // A type with no add function cannot be put on a node this way, so it is skipped.
    if (!info->add) continue;
    SCOPED_TRACE(info->name);
    World world;
    world.SetActiveScene(world.CreateScene("S"));
    ASSERT_NE(info->add(*world.CreateNode("n")), nullptr);
    auto dump = app::DumpWorld(world);
    auto* c = ComponentOf(dump, "n", info->name);
    ASSERT_NE(c, nullptr);
    // Comparing the two sets of names catches both a bound field the dump leaves out and a dumped
    // field the type never bound. The values are not checked.
    std::set<std::string> dumped, bound;
    for (auto& [key, value] : (*c)["fields"].items()) dumped.insert(key);
    for (auto& f : info->fields) bound.insert(f.name);
    EXPECT_EQ(dumped, bound);
  }
}

}  // namespace
}  // namespace tt::test
