/*
 * Drops buckets on the cow with SetVessels(false) and checks which she keeps, what happens to a
 * kept one while it is hidden, and where a refused one ends up. The milking animation sets the
 * pace: the bucket shows again when it ends, so the tests look both during it and after it.
 */
#include <gtest/gtest.h>

#include "tests/locations/stable/StableFixture.h"

namespace tt::test {
namespace {

TEST(Milking, AnEmptyBucketHidesUnderTheCowAndComesBackFullWhenTheMilkingEnds) {
  Stable s;
  s.Frames(1);
  OrderContrl* bucket = s.Bucket({-4, 1, 0});
  bucket->SetVessels(false);
  EXPECT_EQ(bucket->node()->parent(), s.cow->node());
  EXPECT_EQ(s.cow->ChildOrder.get(), bucket);
  EXPECT_EQ(bucket->lastParent(), s.cow->node());
  EXPECT_FALSE(bucket->node()->activeSelf());
  Vec3 local = bucket->localPosition();
  EXPECT_NEAR(local.x, -0.05f, 1e-5);
  EXPECT_NEAR(local.y, -0.02f, 1e-5);
  EXPECT_NEAR(local.z, 0.207f, 1e-5);
  EXPECT_EQ(s.cow->UAC->animation.lastAnimationName(), "hd_jinai");
  // Half a second falls inside the milking and 1.1 s after it, so the two looks catch the bucket
  // filled but hidden, then visible.
  s.Seconds(0.5f);
  EXPECT_NEAR(Stable::MilkAlpha(bucket), 1, 1e-4) << "filled while hidden";
  EXPECT_FALSE(bucket->node()->activeSelf());
  s.Seconds(0.6f);
  EXPECT_TRUE(bucket->node()->activeSelf());
  EXPECT_EQ(bucket->node()->GetChild(0)->GetComponent<SpriteRenderer>()->color, Color::white());
  EXPECT_EQ(s.cow->UAC->animation.lastAnimationName(), "hd");
  EXPECT_EQ(bucket->node()->parent(), s.cow->node()) << "the full bucket waits in the cow";
}

// Each row breaks one condition for being taken, and every refusal must end the same way: visible,
// outside the cow and on the ground.
TEST(Milking, TheCowRefusesWhatIsNotAnEmptyBucketItTakes) {
  struct Case {
    const char* what;
    const char* name;
    bool full;
    bool milkPicture;
    ObjType kind;
    bool cowBusy;
  } cases[] = {
      {"full bucket", "leglen", true, true, ObjType::other, false},
      {"not a bucket", "basket", false, true, ObjType::other, false},
      {"no milk picture", "leglen", false, false, ObjType::other, false},
      {"kind not taken", "leglen2", false, true, ObjType::food, false},
      {"cow already milking", "leglen", false, true, ObjType::other, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stable s;
    s.Frames(1);
    // The first bucket makes the cow busy; the one tested below is otherwise acceptable.
    if (c.cowBusy) s.Bucket({-4, 1, 0})->SetVessels(false);
    OrderContrl* o = s.Bucket({-4, 1, 0}, c.full, c.name, c.milkPicture);
    o->_type = o->type = c.kind;
    o->SetVessels(false);
    s.Seconds(2);
    EXPECT_NE(o->node()->parent(), s.cow->node());
    EXPECT_TRUE(o->node()->activeSelf());
    EXPECT_NEAR(o->boxCollider()->bounds().min().y, Town::kGroundY, 0.05f)
        << "handed back, it falls to the ground";
    // Only the missing picture is reported as an error; the other refusals must not log that
    // message.
    EXPECT_EQ(s.log.Contains("milk picture", LogLevel::Error), !c.milkPicture);
  }
}

TEST(Milking, ACowWithoutItsMilkingAnimationGivesTheBucketBackAtOnce) {
  Stable s;
  // With no animation there is no end to wait for, so a bucket hidden here would never be shown
  // again.
  s.cow->UAC = nullptr;
  s.Frames(1);
  OrderContrl* bucket = s.Bucket({-4, 1, 0});
  bucket->SetVessels(false);
  // Checked without running a frame, so the bucket has to be back before SetVessels returns.
  EXPECT_TRUE(bucket->node()->activeSelf());
  EXPECT_TRUE(s.log.Contains("hd_jinai", LogLevel::Error));
}

}  // namespace
}  // namespace tt::test
