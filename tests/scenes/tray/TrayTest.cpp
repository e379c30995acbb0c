/*
 * Works the character tray with simulated presses, moves and releases, and checks where each
 * character ends up and how wide the row becomes. TrayTown enters a place, waits for the loading
 * to end and opens the tray, so every test starts with it raised. Pull and CarryTo then split one
 * drag in two: the first presses and moves, the second moves on and releases. A character is
 * either seated, as a child of the grid, or standing under the root of a place, and the tests
 * follow it between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/character.h"
#include "engine/ui/RectTransform.h"
#include "scenes/FitScroll.h"
#include "scenes/ScrollAnimation.h"
#include "scenes/ScrollItem.h"
#include "tests/scenes/TownScene.h"

namespace tt {
namespace {

constexpr float kGroundY = -3.3f;

// The real tray of "Main" in a place, opened, with a finger that works it as a child does.
struct TrayTown : test::TownScene {
  Node* grid;
  ScrollAnimation* tray;

  explicit TrayTown(const std::string& place = "Farmland") {
    // The grid must be found before ToScene. Entering a place moves the camera under that place's
    // root, and the tray goes with it, so the path through "Run" no longer leads there. For the
    // same reason OpenBtn is looked up under the place.
    grid = Find("Run/Main Camera/Canvas/Scroll View/Grid");
    sc->ToScene(place);
    Seconds(6.5f);  // the panel has gone and the tray has finished closing
    tray = grid->parent()->GetComponent<ScrollAnimation>();
    // A tap on the open control, as a child opens it.
    Tap(Find(place + "/Main Camera/Canvas/OpenBtn")->position());
    Seconds(1.2f);
  }
  Node* Seat(const char* kind) const { return grid->Find(kind); }
  ScrollItem* Item(Node* n) const { return n->GetComponent<ScrollItem>(); }
  float RowWidth() const { return RectTransform::Size(*grid).x; }
  Input& input() { return w.Get<Input>(); }

  /// Presses on the character's body and moves the finger by `step` (screen px) twice.
  void Pull(Node* c, Vec2 step) {
    // Aims 1.2 units above the node's position, which for a standing character is at ground
    // height, so the press lands on the body.
    Vec2 at = ScreenPoint(c->position() + Vec3{0, 1.2f, 0});
    input().PressMouse(at);
    Frames(1);
    // Two moves of one step each, with a frame after each: a step of {0, 60} ends 120 px above the
    // press. The button stays down, so the caller has to release it.
    for (int i = 1; i <= 2; ++i) {
      input().MoveMouse(at + step * static_cast<float>(i));
      Frames(1);
    }
  }
  /// Carries what the finger holds to a world point (the thing hangs one unit above) and
  /// lets go.
  void CarryTo(Vec3 to) {
    // For a target of {2, 1.5} the finger goes to {2, 0.5}, one unit lower.
    Vec2 px = ScreenPoint(to - Vec3{0, 1, 0});
    input().MoveMouse(px);
    Frames(1);
    input().ReleaseMouse(px);
    Frames(1);
  }
  void TakeOut(Node* c, Vec3 to) {
    Pull(c, {0, 60});
    CarryTo(to);
  }
};

TEST(Tray, ThirteenCharactersSitOnTheirChairsInARowAsWideAsThey) {
  TrayTown t;
  ASSERT_EQ(t.grid->childCount(), 13);
  float width = 0;
  for (const auto& c : t.grid->children()) {
    ScrollItem* item = t.Item(c.get());
    ASSERT_TRUE(item) << c->name();
    EXPECT_TRUE(item->IsSeated()) << c->name();
    width += item->Width();
  }
  // The row is exactly the sum of the item widths, with no gaps added.
  EXPECT_FLOAT_EQ(t.RowWidth(), width);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(Tray, ASteepPullTakesACharacterOutAndItFallsOntoThePlacesGround) {
  TrayTown t;
  Node* cat = t.Seat("mao");
  float width = t.RowWidth();
  t.TakeOut(cat, {2, 1.5f, 0});
  EXPECT_NE(cat->parent(), t.grid);
  EXPECT_EQ(cat->root(), t.Find("Farmland"));
  EXPECT_FALSE(t.Item(cat)->IsSeated());
  EXPECT_EQ(t.grid->childCount(), 12);
  EXPECT_FLOAT_EQ(t.RowWidth(), width - t.Item(cat)->Width());
  t.Seconds(2);
  EXPECT_NEAR(cat->position().y, kGroundY, 0.05f);
  EXPECT_EQ(cat->layer(), 0);
}

// The step of {60, 5} is almost flat, unlike the {0, 60} of TakeOut; the direction of the pull
// decides between scrolling and taking out.
TEST(Tray, ASidewaysDragScrollsTheRowAndLeavesTheCharacterSeated) {
  TrayTown t;
  Node* dog = t.Seat("gou");
  t.Pull(dog, {60, 5});
  t.input().ReleaseMouse(t.ScreenPoint(dog->position()) + Vec2{120, 5});
  t.Frames(2);
  EXPECT_EQ(dog->parent(), t.grid);
  EXPECT_TRUE(t.Item(dog)->IsSeated());
}

TEST(Tray, ACharacterDroppedOnTheTrayIsSeatedAgainAndTheRowRepacks) {
  TrayTown t;
  Node* cat = t.Seat("mao");
  float width = t.RowWidth();
  t.TakeOut(cat, {2, 1.5f, 0});
  t.Seconds(2);
  // Back onto the tray, right of every seated character.
  Node* last = t.grid->GetChild(t.grid->childCount() - 1);
  Vec3 drop = last->position() + Vec3{1.5f, 1.0f, 0};
  Vec2 at = t.ScreenPoint(cat->position() + Vec3{0, 1.2f, 0});
  // Outside the tray a press is enough to take hold, so no steep pull is needed before carrying.
  t.input().PressMouse(at);
  t.Frames(1);
  t.CarryTo(drop);
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  // Dropped to the right of the last seated character, the cat becomes the last child instead of
  // going back to its old seat.
  EXPECT_EQ(t.grid->GetChild(t.grid->childCount() - 1), cat);
  EXPECT_FLOAT_EQ(t.RowWidth(), width);
  // Seated characters are on layer 9; one that has landed in a place is on layer 0.
  EXPECT_EQ(cat->layer(), 9);
}

TEST(Tray, ACharacterLeftAsleepInAPlaceStandsThereAgainAsleepOnTheNextVisit) {
  TrayTown t;
  Node* cat = t.Seat("mao");
  t.TakeOut(cat, {-3, 1.5f, 0});
  t.Seconds(2);
  auto* rig = cat->GetComponent<character>();
  rig->Sleep();
  // Recorded after the 2 s fall, so it is the resting spot and not the point of release.
  Vec3 spot = cat->position();

  t.sc->BackScene("Farmland");
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  EXPECT_FALSE(rig->isSleep);
  EXPECT_FLOAT_EQ(cat->position().z, t.Seat("gou")->position().z)
      << "in front of the tray, as every seated character";
  t.Seconds(6);
  // Another place does not show it.
  t.sc->ToScene("Home");
  t.Seconds(1);
  EXPECT_EQ(cat->parent(), t.grid);
  t.sc->BackScene("Home");
  t.Seconds(6);

  t.sc->ToScene("Farmland");
  // Half a second is enough: the cat is put back long before the 5 s loading panel closes.
  t.Seconds(0.5f);
  EXPECT_EQ(cat->root(), t.Find("Farmland"));
  EXPECT_FALSE(t.Item(cat)->IsSeated());
  EXPECT_TRUE(rig->isSleep);
  EXPECT_NEAR(cat->position().x, spot.x, 1e-3f);
  EXPECT_NEAR(cat->position().y, spot.y, 1e-3f);
  EXPECT_EQ(t.grid->childCount(), 12);
}

TEST(Tray, TheOpenControlRaisesTheTrayAndTheEndOfEveryLoadingClosesIt) {
  TrayTown t;
  Node* view = t.grid->parent();
  EXPECT_FALSE(t.tray->OpenBtn->activeSelf());
  EXPECT_NEAR(view->rect()->anchoredPosition.y, ScrollAnimation::kOpenY, 1e-3f);
  EXPECT_NEAR(t.camera->position().y, -ScrollAnimation::kViewDrop, 1e-3f);
  t.sc->BackScene("Farmland");
  // As in the constructor, 6.5 s covers the loading panel and the closing movement that follows
  // it.
  t.Seconds(6.5f);
  EXPECT_NEAR(view->rect()->anchoredPosition.y, ScrollAnimation::kClosedY, 1e-3f);
  EXPECT_NEAR(t.camera->position().y, 0, 1e-3f);
  EXPECT_TRUE(t.tray->OpenBtn->activeSelf());
}

}  // namespace
}  // namespace tt
