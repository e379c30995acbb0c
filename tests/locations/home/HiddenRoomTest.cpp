/*
 * Drives the hidden room's switch and checks the order of its movements and the camera limit that
 * goes with them. A press changes the pan's right limit at once, while the door and then the wall
 * take about two seconds to move. Hiding and showing the home again puts a wider limit back after
 * a short delay, provided the room was left open.
 */
#include <gtest/gtest.h>

#include "locations/home/Hidden_Level.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

/// The home's hidden room: a switch, the door and wall it moves, and the panning camera.
struct HiddenRoom : Town {
  MoveCamera* pan;
  Hidden_Level* room;
  Node *door, *wall;
  HiddenRoom() {
    World::BuildScope scope(w);
    pan = camera->node()->AddComponent<MoveCamera>();
    // 30 differs from the 41, 39.6 and 28 that the room sets, so each change of the limit can be
    // told apart.
    pan->Left = 0, pan->Right = 30;  // the home's own limits
    door = w.CreateNode("door", home);
    door->SetLocalPosition({22.83f, 0, 0});
    wall = w.CreateNode("wall", home);
    wall->SetLocalPosition({33.2f, -0.14f, 0});
    room = w.CreateNode("switch", home)->AddComponent<Hidden_Level>();
    room->Door = door, room->Wall = wall;
  }
};

TEST(HomeHiddenRoom, OpensDoorThenWallAndWidensThePanAndPressedAgainCloses) {
  HiddenRoom t;
  t.Frames(1);
  t.room->Switch();
  EXPECT_FLOAT_EQ(t.pan->Right, 41);
  // At 0.95 s the door is most of its way to 11 and the wall has not begun; 2.15 s after the press
  // both have arrived.
  t.Seconds(0.95f);
  EXPECT_GT(t.door->localPosition().y, 5);
  EXPECT_NEAR(t.wall->localPosition().x, 33.2f, 1e-4f) << "the wall waits for the door";
  t.Seconds(1.2f);
  EXPECT_NEAR(t.door->localPosition().y, 11, 1e-4f);
  EXPECT_NEAR(t.wall->localPosition().x, 51, 1e-4f);
  EXPECT_NEAR(t.wall->localPosition().y, -1, 1e-4f);

  t.room->Switch();
  EXPECT_FLOAT_EQ(t.pan->Right, 28);
  t.Seconds(2.1f);
  EXPECT_NEAR(t.door->localPosition().y, 0, 1e-4f);
  EXPECT_NEAR(t.wall->localPosition().x, 33.2f, 1e-4f);
  EXPECT_NEAR(t.wall->localPosition().y, -0.14f, 1e-4f);
}

TEST(HomeHiddenRoom, AQuickDoublePressEndsClosed) {
  HiddenRoom t;
  t.Frames(1);
  t.room->Switch();
  // Half a second in, the door is still rising, so the second press has to turn back an unfinished
  // opening.
  t.Seconds(0.5f);
  t.room->Switch();
  t.Seconds(3);
  EXPECT_NEAR(t.door->localPosition().y, 0, 1e-4f);
  EXPECT_NEAR(t.wall->localPosition().x, 33.2f, 1e-4f);
  EXPECT_FLOAT_EQ(t.pan->Right, 28);
}

TEST(HomeHiddenRoom, ComingBackWithTheRoomOpenWidensTheViewAgainAfterAMoment) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "closed");
    HiddenRoom t;
    t.Frames(1);
    if (open) t.room->Switch();
    t.Seconds(2.1f);
    t.home->SetActive(false);
    t.Frames(5);
    t.pan->Right = 30;  // the switcher applies the home's own limit on entry
    t.home->SetActive(true);
    // The checks at 0.55 s and 0.65 s bracket the delay. A closed room must leave the limit of 30
    // alone.
    t.Seconds(0.55f);
    EXPECT_FLOAT_EQ(t.pan->Right, 30);
    t.Seconds(0.1f);
    EXPECT_FLOAT_EQ(t.pan->Right, open ? 39.6f : 30);
  }
}

}  // namespace
}  // namespace tt
