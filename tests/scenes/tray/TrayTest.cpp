/*
 * Works the character tray with presses, moves and taps, and checks where characters end up. A
 * character is either seated, as a child of the grid, or out in a place, under that place's root.
 * Leaving a place seats its characters again but keeps their spots, and the next visit puts them
 * back shortly after entering. The helpers build on one another: TrayHands moves fingers, TrayTown
 * starts with the tray open in a place, and PlaceTrip starts on the street and travels by taps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/character.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/RectTransform.h"
#include "scenes/tray/FitScroll.h"
#include "scenes/tray/ScrollAnimation.h"
#include "scenes/tray/ScrollItem.h"
#include "tests/scenes/TownScene.h"

namespace tt {
namespace {

constexpr float kGroundY = -3.3f;

// The real tray of "Main" with a finger that works it as a child does.
struct TrayHands : test::TownScene {
  // Looked up once, while the camera hangs under "Run"; in a place the camera has another parent
  // and this path no longer leads here, but the pointer stays good. `tray` is initialised from
  // `grid`, so it must be declared after it.
  Node* grid = Find("Run/Main Camera/Canvas/Scroll View/Grid");
  ScrollAnimation* tray = grid->parent()->GetComponent<ScrollAnimation>();

  // Finds a character only while it is seated, so tests take the pointer before pulling it out.
  Node* Seat(const char* kind) const { return grid->Find(kind); }
  ScrollItem* Item(Node* n) const { return n->GetComponent<ScrollItem>(); }
  float RowWidth() const { return RectTransform::Size(*grid).x; }
  Input& input() { return w.Get<Input>(); }
  /// A tray control below the camera, which hangs in the place in view.
  Node* Control(const std::string& place, const char* path) const {
    return Find(place + "/Main Camera/Canvas/" + path);
  }

  /// Presses on the character's body and moves the finger by `step` (screen px) twice.
  void Pull(Node* c, Vec2 step) {
    // The position is at the feet, so the press goes 1.2 units higher, onto the body. The mouse is
    // still down when this returns; the caller carries on or releases.
    Vec2 at = ScreenPoint(c->position() + Vec3{0, 1.2f, 0});
    input().PressMouse(at);
    Frames(1);
    for (int i = 1; i <= 2; ++i) {
      input().MoveMouse(at + step * static_cast<float>(i));
      Frames(1);
    }
  }
  /// Carries what the finger holds to a world point (the thing hangs one unit above) and
  /// lets go.
  void CarryTo(Vec3 to) {
    // The finger aims one unit below the goal: to drop at y 1.5 it goes to y 0.5.
    Vec2 px = ScreenPoint(to - Vec3{0, 1, 0});
    input().MoveMouse(px);
    Frames(1);
    input().ReleaseMouse(px);
    Frames(1);
  }
  void TakeOut(Node* c, Vec3 to) {
    // Straight up, 60 and then 120 px: steep enough to lift the character out instead of scrolling
    // the row.
    Pull(c, {0, 60});
    CarryTo(to);
  }
};

// The tray in a place, opened with a tap on its open control.
struct TrayTown : TrayHands {
  explicit TrayTown(const std::string& place = "Farmland") {
    sc->ToScene(place);
    Seconds(6.5f);  // the panel has gone and the tray has finished closing
    Tap(Control(place, "OpenBtn")->position());
    Seconds(1.2f);
  }
};

// The street, left for a place and back by taps on its door and on its Back.
struct PlaceTrip : TrayHands {
  // `back` is the path of the control that leaves `place`, so both must name the same place; it is
  // not under the same parent everywhere, as "Home/Canvas/Back" shows.
  std::string place, back;
  explicit PlaceTrip(std::string p = "Farmland", std::string b = "Farmland/Back")
      : place(std::move(p)), back(std::move(b)) {}
  void Enter() { Tap(Find("Run/entrances/Door_" + place)->position() + Vec3{0, 1.6f, 0}); }
  void Back() { Tap(Find(back)->position()); }
  // The tray's controls hang below the camera, so this and CloseTray find them only once the
  // camera is in `place`.
  void OpenTray() { Tap(Control(place, "OpenBtn")->position()); }
  void CloseTray() { Tap(Control(place, "Scroll View/CloseBtn")->position()); }
  float TrayY() const { return grid->parent()->rect()->anchoredPosition().y; }
  // Three things must agree: the tray's height, the camera lowered by kViewDrop while the tray is
  // open, and the open control hidden for that time.
  void ExpectTray(bool open, const char* when) {
    EXPECT_NEAR(TrayY(), open ? ScrollAnimation::kOpenY : ScrollAnimation::kClosedY, 1e-3f) << when;
    EXPECT_NEAR(camera->position().y, open ? -ScrollAnimation::kViewDrop : 0, 1e-3f) << when;
    EXPECT_EQ(tray->OpenBtn->activeSelf(), !open) << when;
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
  // The row is exactly the sum of its characters' widths, with no gaps; the tests that take one
  // out or put it back rely on this.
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
  // Layer 0 marks a character standing in a place; a seated one has layer 9.
  EXPECT_EQ(cat->layer(), 0);
}

TEST(Tray, ASidewaysDragScrollsTheRowAndLeavesTheCharacterSeated) {
  TrayTown t;
  Node* dog = t.Seat("gou");
  // 60 px across for 5 up is a flat pull, which belongs to the row and not to the character.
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
  // CarryTo aims one unit lower, which cancels the 1.0 here: the finger ends level with the last
  // character and 1.5 units to its right.
  Vec3 drop = last->position() + Vec3{1.5f, 1.0f, 0};
  Vec2 at = t.ScreenPoint(cat->position() + Vec3{0, 1.2f, 0});
  // Outside the tray no steep pull is needed: the press takes hold and the character can be
  // carried at once.
  t.input().PressMouse(at);
  t.Frames(1);
  t.CarryTo(drop);
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  EXPECT_EQ(t.grid->GetChild(t.grid->childCount() - 1), cat);
  EXPECT_FLOAT_EQ(t.RowWidth(), width);
  EXPECT_EQ(cat->layer(), 9);
}

TEST(Tray, ACharacterLeftAsleepInAPlaceStandsThereAgainAsleepOnTheNextVisit) {
  TrayTown t;
  Node* cat = t.Seat("mao");
  t.TakeOut(cat, {-3, 1.5f, 0});
  t.Seconds(2);
  auto* rig = cat->GetComponent<character>();
  rig->Sleep();
  Vec3 spot = cat->position();

  t.sc->BackScene("Farmland");
  // Checked without stepping time: leaving seats the character at once and wakes it, though the
  // place itself is still shown.
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  EXPECT_FALSE(rig->isSleep);
  EXPECT_FLOAT_EQ(cat->position().z, t.Seat("gou")->position().z)
      << "in front of the tray, as every seated character";
  t.Seconds(6);
  // Another place does not show it.
  t.sc->ToScene("Home");
  // Long enough for kept characters to have come out, so the cat would be seen if its spot were
  // not tied to the farmland.
  t.Seconds(1);
  EXPECT_EQ(cat->parent(), t.grid);
  t.sc->BackScene("Home");
  t.Seconds(6);

  t.sc->ToScene("Farmland");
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
  EXPECT_NEAR(view->rect()->anchoredPosition().y, ScrollAnimation::kOpenY, 1e-3f);
  EXPECT_NEAR(t.camera->position().y, -ScrollAnimation::kViewDrop, 1e-3f);
  t.sc->BackScene("Farmland");
  // The return to the street has a loading of its own, and its end closes the tray as well.
  t.Seconds(6.5f);
  EXPECT_NEAR(view->rect()->anchoredPosition().y, ScrollAnimation::kClosedY, 1e-3f);
  EXPECT_NEAR(t.camera->position().y, 0, 1e-3f);
  EXPECT_TRUE(t.tray->OpenBtn->activeSelf());
}

TEST(Tray, AnOpenTappedAsTheLoadingEndsAndACloseTappedInItsMiddleEachWin) {
  PlaceTrip t;
  t.Enter();
  t.Seconds(5.1f);  // the loading picture has just gone: the tray's close is under way
  t.OpenTray();
  // Time enough for the close to finish if it were still running; the tap must have replaced it.
  t.Seconds(2);
  t.ExpectTray(true, "opened while the loading's close ran");
  // The middle of the close control, where the last seated character may stand behind it.
  t.CloseTray();
  t.Seconds(1.5f);
  t.ExpectTray(false, "closed by the middle of its control");
  t.OpenTray();
  t.Seconds(1.2f);
  t.ExpectTray(true, "opened again");
  EXPECT_EQ(t.Errors(), 0);
}

TEST(Tray, BackTappedAsSoonAsAPlaceIsEnteredKeepsItsCharactersInTheTray) {
  PlaceTrip t;
  t.Enter();
  t.Seconds(6.5f);
  t.OpenTray();
  t.Seconds(1.2f);
  Node* cat = t.Seat("mao");
  t.TakeOut(cat, {2, 1.5f, 0});
  t.Seconds(2);
  const Vec3 spot = cat->position();
  t.Back();
  t.Seconds(6);
  ASSERT_EQ(cat->parent(), t.grid);

  t.Enter();
  // The cat is still on its chair at this moment. Leaving now must not replace the kept spot with
  // the fact that nobody stands in the farmland.
  t.Seconds(0.2f);
  t.Back();  // before the kept characters come out, 0.4 s after entering
  t.Seconds(6);
  EXPECT_FALSE(t.Find("Farmland")->activeSelf());
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  // Its spot is still kept: the next visit puts it back.
  t.Enter();
  t.Seconds(1);
  EXPECT_EQ(cat->root(), t.Find("Farmland"));
  EXPECT_NEAR(cat->position().x, spot.x, 1e-3f);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(Tray, ACharacterHeldByASecondFingerWhenBackIsTappedSitsInTheTrayAtRest) {
  PlaceTrip t;
  t.Enter();
  t.Seconds(6.5f);
  t.OpenTray();
  t.Seconds(1.2f);
  Node* cat = t.Seat("mao");
  t.TakeOut(cat, {2, 1.5f, 0});
  t.Seconds(2);
  auto* sorting = cat->GetComponent<SortingGroup>();
  ASSERT_TRUE(sorting);
  Vec2 at = t.ScreenPoint(cat->position() + Vec3{0, 1.2f, 0});
  t.input().PressFinger(1, at);
  t.Frames(1);
  t.input().MoveFinger(1, at + Vec2{40, 20});
  t.Frames(1);
  // Makes sure the finger really holds the cat; otherwise the rest of the test would pass without
  // trying anything.
  ASSERT_EQ(sorting->sortingOrder, 50) << "carried";
  t.Back();
  t.Seconds(1);
  // The finger outlives the hold: its later move and release must not pull the seated cat out or
  // leave it with the carried order of 50.
  t.input().MoveFinger(1, at + Vec2{80, 200});
  t.Frames(1);
  t.input().ReleaseFinger(1, at + Vec2{80, 200});
  t.Seconds(6);
  EXPECT_EQ(cat->parent(), t.grid);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  EXPECT_EQ(sorting->sortingOrder, 0);
  EXPECT_EQ(cat->layer(), 9);
  // The visit after shows that the interrupted carry left no trace in what was kept either.
  t.Enter();
  t.Seconds(6.5f);
  EXPECT_EQ(cat->root(), t.Find("Farmland"));
  EXPECT_EQ(sorting->sortingOrder, 0);
  EXPECT_EQ(t.Errors(), 0);
}

TEST(Tray, ACharacterPutToBedSleepsThereAndIsFoundAsleepThereOnTheNextVisit) {
  PlaceTrip t("Home", "Home/Canvas/Back");
  t.Enter();
  t.Seconds(6.5f);
  t.OpenTray();
  t.Seconds(1.2f);
  Node* cat = t.Seat("mao");
  auto* rig = cat->GetComponent<character>();
  Node* bed = t.Find("Home/rooms/bed/mattress");
  // Let go a little above the mattress, the cat becomes the bed's child and falls asleep without a
  // call to Sleep.
  t.TakeOut(cat, bed->position() + Vec3{0, 0.6f, 0});
  t.Seconds(1);
  ASSERT_EQ(cat->parent(), bed);
  EXPECT_TRUE(rig->isSleep);

  t.Back();
  t.Seconds(6);
  EXPECT_TRUE(t.Item(cat)->IsSeated());
  EXPECT_FALSE(rig->isSleep) << "awake on its chair";
  t.Enter();
  // The loading panel still covers the home, but the cat is already back: what is kept includes
  // the bed as its parent and its sleep.
  t.Seconds(1);
  EXPECT_EQ(cat->parent(), bed);
  EXPECT_TRUE(rig->isSleep) << "asleep in bed again";
  EXPECT_NEAR(cat->position().x, bed->position().x, 1e-3f);

  // Taken out of bed, it wakes.
  t.Seconds(5.5f);
  t.input().PressMouse(t.ScreenPoint(cat->position() + Vec3{0, 1.2f, 0}));
  t.Frames(1);
  t.CarryTo({-1.5f, -1.5f, 0});
  t.Seconds(1);
  EXPECT_NE(cat->parent(), bed);
  EXPECT_FALSE(rig->isSleep);
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt
