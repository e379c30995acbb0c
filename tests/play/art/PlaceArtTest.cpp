#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "environment/ambient/Clound.h"
#include "scenes/switching/Place.h"
#include "tests/scenes/TownScene.h"
#include "tests/support/PlaceArt.h"

// What a parent would call unfinished in a place's pictures: a seam where backdrop tiles
// meet, a picture that nothing holds up, a piece of an animal apart from its body. First
// the checks on small made pictures that have the fault, then every place of the town as a
// child enters it from the street.

namespace tt::test {
namespace {

/// A picture `w` x `h` pixels, opaque where `inside(x, y)` holds (y from the top).
template <typename F>
std::shared_ptr<Sprite> Made(int w, int h, F inside, Vec2 pivot = {0.5f, 0.5f}) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (inside(x, y)) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = 90, p[1] = 180, p[2] = 80, p[3] = 255;
      }
  return CreateSprite(Texture::FromPixels(w, h, std::move(rgba)), pivot);
}

Node* Draw(World& w, const char* name, Node* parent, Vec3 at, std::shared_ptr<Sprite> s,
           bool flipX = false) {
  Node* n = w.CreateNode(name, parent);
  n->SetPosition(at);
  auto* r = n->AddComponent<SpriteRenderer>();
  r->sprite = std::move(s);
  r->flipX = flipX;
  return n;
}

/// Two tiles of a 200 x 100 hill side by side, the second mirrored or not.
std::vector<std::string> Seams(float (*top)(int x), bool mirrored) {
  World w;
  auto hill = Made(200, 100, [top](int x, int y) { return y > top(x); });
  Node* backdrop = w.CreateNode("backdrop");
  Draw(w, "tile0", backdrop, {0, 0, 0}, hill);
  Draw(w, "tile1", backdrop, {2, 0, 0}, hill, mirrored);
  return SeamsBetweenTiles(*backdrop);
}

TEST(PlaceArtChecks, ASeamShowsWhereAHillMeetsItsMirrorAtASlantOrJumpsAtARepeat) {
  // Level at both edges (a cosine crest): mirrored or repeated, the line goes on.
  auto level = [](int x) { return 60 - 15 * (1 - std::cos(6.28318f * x / 199)); };
  // Rising all the way: against its mirror it makes a V, against itself a step.
  auto slant = [](int x) { return 90 - 0.4f * x; };
  EXPECT_TRUE(Seams(level, true).empty());
  EXPECT_TRUE(Seams(level, false).empty());
  const auto v = Seams(slant, true);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NE(v[0].find("tile0|tile1"), std::string::npos) << v[0];
  EXPECT_NE(v[0].find("in a V"), std::string::npos) << v[0];
  const auto step = Seams(slant, false);
  ASSERT_EQ(step.size(), 1u);
  EXPECT_NE(step[0].find("jump"), std::string::npos) << step[0];
}

struct Yard {
  World w;
  Node* place;
  std::shared_ptr<Sprite> box = Made(40, 40, [](int, int) { return true; });
  Yard() {
    place = w.CreateNode("Yard");
    Node* ground = w.CreateNode("Ground", place);
    w.CreateNode("left_end", ground)->SetPosition({-9, -3, 0});
    w.CreateNode("right_end", ground)->SetPosition({9, -3, 0});
    Draw(w, "cloud", place, {0, 4, 0}, box)->AddComponent<Clound>();
  }
};

TEST(PlaceArtChecks, OutOfDoorsAPictureMustRestOnTheGroundOrOnWhatDoes) {
  Yard t;
  Draw(t.w, "crate", t.place, {-4, -2.8f, 0}, t.box);
  // A post standing on the ground and a sign on its top, touching.
  Draw(t.w, "post", t.place, {0, -3, 0}, Made(10, 300, [](int, int) { return true; }, {0.5f, 0}));
  Draw(t.w, "sign", t.place, {0, 0.2f, 0}, t.box);
  EXPECT_TRUE(FloatingPictures(*t.place).empty());
  Draw(t.w, "kite", t.place, {4, 1, 0}, t.box);
  const auto found = FloatingPictures(*t.place);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "Yard/kite: rests on nothing");
}

TEST(PlaceArtChecks, APieceOfAnArmatureApartFromItsBodyIsFoundIndoorsToo) {
  World w;
  Node* barn = w.CreateNode("Barn");
  Node* ground = w.CreateNode("Ground", barn);
  w.CreateNode("left_end", ground)->SetPosition({-9, -3, 0});
  w.CreateNode("right_end", ground)->SetPosition({9, -3, 0});
  Node* cow = w.CreateNode("cow", barn);
  cow->AddComponent<Armature>();
  auto body = Made(200, 100, [](int, int) { return true; });
  auto part = Made(20, 60, [](int, int) { return true; });
  Draw(w, "body", cow, {0, -2, 0}, body);
  Draw(w, "head", cow, {1.05f, -1.3f, 0}, part);
  EXPECT_TRUE(FloatingPictures(*barn).empty());
  Draw(w, "tail", cow, {-1.3f, -1.6f, 0}, part);
  const auto found = FloatingPictures(*barn);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "Barn/cow/tail: apart from Barn/cow/body");
}

void ExpectFinished(const TownScene& t, const std::string& place) {
  SCOPED_TRACE(place);
  Node* root = t.Find(place);
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->activeInHierarchy());
  for (const std::string& f : FloatingPictures(*root)) ADD_FAILURE() << f;
  for (const char* tiles : {"backdrop", "road"})
    if (Node* backdrop = root->Find(tiles))
      for (const std::string& f : SeamsBetweenTiles(*backdrop)) ADD_FAILURE() << f;
}

TEST(PlaceArt, EveryPlaceAsAChildEntersItHasNoSeamAndNothingLeftInTheAir) {
  TownScene t;
  t.Seconds(1);
  ExpectFinished(t, "Run");
  for (const std::string& place : t.Places()) {
    // The middle of the place's door on the street.
    t.Tap(t.Find(place)->GetComponent<Place>()->Door->GetComponent<BoxCollider>()->bounds().center);
    t.Seconds(6);  // the loading panel hides after 5 s
    ExpectFinished(t, place);
    // The back control, in the screen's top left corner.
    Input& input = t.w.Get<Input>();
    input.PressMouse({120, 960});
    t.Frames(1);
    input.ReleaseMouse({120, 960});
    t.Seconds(6);
    ASSERT_TRUE(t.Find("Run")->activeInHierarchy()) << "back on the street from " << place;
  }
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace
}  // namespace tt::test
