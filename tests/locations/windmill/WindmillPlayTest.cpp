#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/windmill/Processmachine.h"
#include "tests/scenes/TownScene.h"

// A child's gestures in the real town: the windmill entered from the street's door, foods
// carried into the hopper by the mouse and the machine tapped.

namespace tt::test {
namespace {

struct Windmill : TownScene {
  Processmachine* machine = nullptr;
  Windmill() {
    Tap({7.5f, -1.6f, 0});  // the street's windmill door
    Seconds(6);             // the loading panel hides after 5 s
    Node* hopper = Find("Windmill/mill/hopper");
    machine = hopper ? hopper->GetComponent<Processmachine>() : nullptr;
  }
  std::string SpriteOf(Node* n) {
    auto* r = n->GetComponent<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
  }
  int Display() { return machine->_Armature->GetSlot("wupin")->displayIndex(); }
};

TEST(WindmillPlay, EveryFoodTheMachineKnowsComesOutProcessed) {
  Windmill t;
  ASSERT_TRUE(t.Find("Windmill")->activeSelf());
  ASSERT_NE(t.machine, nullptr);
  const Vec3 hopper = t.machine->node()->position() + Vec3{0, 0.8f, 0};
  const Vec3 tap{-4.4f, -1.5f, 0};
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    Node* food = t.Find("Windmill/foods/food" + std::to_string(i));
    ASSERT_NE(food, nullptr);
    t.Carry(food->position(), hopper);
    t.Seconds(1.5f);
    ASSERT_EQ(food->parent(), t.machine->node()) << "settled in the hopper";
    t.Tap(tap);
    EXPECT_EQ(t.Display(), i) << "the screen shows the item";
    EXPECT_EQ(t.machine->_Armature->animation.lastAnimationName(), "dj");
    t.Seconds(4.5f);
    EXPECT_EQ(t.SpriteOf(food), "windmill/made/food" + std::to_string(i));
    EXPECT_NEAR(food->position().x, -1, 0.01f);
    EXPECT_NE(food->parent(), t.machine->node());
    EXPECT_EQ(t.Display(), Processmachine::kIdleDisplay);
  }
  EXPECT_EQ(t.Errors(), 0);
}

// A finger that reaches for a processed item on its way out of the mill finds nothing to
// take: the item goes on along the machine's track, is handed out where the machine always
// hands it out, and the machine's screen goes back to idle.
TEST(WindmillPlay, AnItemOnItsWayOutCannotBeTakenFromTheMachine) {
  Windmill t;
  ASSERT_NE(t.machine, nullptr);
  Node* food = t.Find("Windmill/foods/food3");
  ASSERT_NE(food, nullptr);
  t.Carry(food->position(), t.machine->node()->position() + Vec3{0, 0.8f, 0});
  t.Seconds(1.5f);
  ASSERT_EQ(food->parent(), t.machine->node());
  t.Tap({-4.4f, -1.5f, 0});
  t.Seconds(2.5f);
  ASSERT_EQ(t.SpriteOf(food), "windmill/made/food3") << "processed, on its way out";
  const float track = food->position().y;
  Input& input = t.w.Get<Input>();
  Vec3 finger = food->position();
  input.PressMouse(t.ScreenPoint(finger));
  float highest = track;
  for (int i = 0; i < 20; ++i) {
    t.Frames(1);
    highest = std::max(highest, food->position().y);
    finger += Vec3{0.1f, 0.05f, 0};
    input.MoveMouse(t.ScreenPoint(finger));
  }
  input.ReleaseMouse(t.ScreenPoint(finger));
  EXPECT_NEAR(highest, track, 1e-3) << "the finger lifted it off the track";
  t.Seconds(3);
  EXPECT_NEAR(food->position().x, -1, 0.01f);
  EXPECT_EQ(t.Display(), Processmachine::kIdleDisplay);
  EXPECT_FALSE(t.machine->IsMade);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(WindmillPlay, ATapOnTheEmptyMachineDoesNothingAndAStrangerComesBackAsItWas) {
  Windmill t;
  ASSERT_NE(t.machine, nullptr);
  t.Tap({-4.4f, -1.5f, 0});
  t.Frames(2);
  EXPECT_FALSE(t.machine->IsMade);
  // The street's apple is no food the machine knows, whatever its name.
  Node* apple = t.Find("Windmill/things/apple");
  ASSERT_NE(apple, nullptr);
  const std::string look = t.SpriteOf(apple);
  t.Carry(apple->position(), t.machine->node()->position() + Vec3{0, 0.8f, 0});
  t.Seconds(1.5f);
  ASSERT_EQ(apple->parent(), t.machine->node());
  t.Tap({-4.4f, -1.5f, 0});
  EXPECT_EQ(t.machine->_Armature->animation.lastAnimationName(), "dj_niunai");
  EXPECT_EQ(t.Display(), Processmachine::kIdleDisplay);
  t.Seconds(4.5f);
  EXPECT_EQ(t.SpriteOf(apple), look);
  EXPECT_NEAR(apple->position().x, -3, 0.01f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(WindmillPlay, TheEverydayThingsLeaveTheMachineAndWhatItHandsOutInSight) {
  Windmill t;
  ASSERT_NE(t.machine, nullptr);
  auto* house = t.Find("Windmill/mill/house")->GetComponent<SpriteRenderer>();
  ASSERT_NE(house, nullptr);
  // The machine's picture and the ground under its two hand-out points (x -1 and -3), where
  // an item lying behind a hat or a shirt is lost to a child.
  const float left = house->bounds().min().x, right = std::max(house->bounds().max().x, -1 + 0.5f);
  Node* things = t.Find("Windmill/things");
  ASSERT_NE(things, nullptr);
  ASSERT_GT(things->childCount(), 0);
  for (int i = 0; i < things->childCount(); ++i) {
    Node* thing = things->GetChild(i);
    SCOPED_TRACE(thing->name());
    const auto pictures = thing->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_FALSE(pictures.empty());
    for (auto* picture : pictures) {
      const Bounds b = picture->bounds();
      EXPECT_TRUE(b.max().x < left || b.min().x > right)
          << picture->node()->name() << " spans x " << b.min().x << ".." << b.max().x
          << ", the machine " << left << ".." << right;
    }
  }
}

TEST(WindmillPlay, ATapsWaterFallsOnBareGroundIntoAPuddleThereAndStopsWithTheTap) {
  Windmill t;
  const float ground = t.Find("Windmill/Ground/left_end")->position().y;
  // Everything a child can take as the windmill starts: the foods and the everyday things.
  std::vector<Node*> takeable;
  for (const char* row : {"Windmill/foods", "Windmill/things"}) {
    Node* parent = t.Find(row);
    ASSERT_NE(parent, nullptr);
    for (int i = 0; i < parent->childCount(); ++i) takeable.push_back(parent->GetChild(i));
  }
  for (const char* name : {"faucet2", "faucet1"}) {
    SCOPED_TRACE(name);
    Node* tap = t.Find(std::string("Windmill/toys/") + name);
    ASSERT_NE(tap, nullptr);
    t.PanTo(tap->position());
    t.Tap(tap->position());
    t.Seconds(1.5f);
    auto* puddle = tap->Find("puddle")->GetComponent<SpriteRenderer>();
    ASSERT_GT(puddle->node()->localScale().y, 0.99f) << "the tap runs";
    EXPECT_NEAR(puddle->bounds().min().y, ground, 0.15f) << "not floating above the ground";
    for (const char* part : {"stream", "puddle"}) {
      const Bounds water = tap->Find(part)->GetComponent<SpriteRenderer>()->bounds();
      for (Node* thing : takeable)
        for (auto* picture : thing->GetComponentsInChildren<SpriteRenderer>()) {
          const Bounds b = picture->bounds();
          const bool apart = b.max().x <= water.min().x || b.min().x >= water.max().x ||
                             b.max().y <= water.min().y || b.min().y >= water.max().y;
          EXPECT_TRUE(apart) << part << " x " << water.min().x << ".." << water.max().x << " meets "
                             << thing->name() << " x " << b.min().x << ".." << b.max().x;
        }
    }
    t.Tap(tap->position());
    t.Seconds(1);
    EXPECT_NEAR(tap->Find("stream")->localScale().y, 0, 1e-3) << "water left hanging in the air";
  }
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
