/*
 * Checks the bounds and repeatability of the random generator; each test seeds it first because
 * the static calls share one state.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

namespace tt {
namespace {

TEST(RandomRange, IntegerRangeExcludesItsMaximum) {
  Random::Seed(1234);
  std::set<int> seen;
  // With four possible values, 2000 draws make a missed one practically impossible.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-1, 3));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(RandomRange, ReversedArgumentsAreSwapped) {
  for (uint32_t seed : {1u, 7u, 99u}) {
    Random::Seed(seed);
    int forward = Random::Range(2, 9);
    float forwardF = Random::Range(-1.5f, 4.0f);
    Random::Seed(seed);
    EXPECT_EQ(Random::Range(9, 2), forward);
    // This second draw would differ if the swapped call before it used up a different amount of
    // random state.
    EXPECT_EQ(Random::Range(4.0f, -1.5f), forwardF);
  }
}

TEST(RandomRange, FloatRangeIsInclusiveAndSeeded) {
  Random::Seed(42);
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = Random::Range(0.7f, 1.2f);
    ASSERT_GE(v, 0.7f);
    ASSERT_LE(v, 1.2f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The band of 0.01 is 2% of the range, so about 100 of the 5000 draws should land in it.
  EXPECT_LT(lo, 0.71f);
  EXPECT_GT(hi, 1.19f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  Random::Seed(42);
  float first = Random::Value();
  Random::Seed(42);
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace tt
