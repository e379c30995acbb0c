/*
 * Checks that TT_ASSERT stops the program on a false condition and costs nothing extra on a true
 * one, and that component registration rejects a repeat.
 */
#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/reflection/Reflection.h"

namespace tt {
namespace {

class Twice : public Component {
 public:
  static void Bind(TypeBuilder<Twice>&) {}
};

TEST(AssertDeathTest, ABrokenPromiseStopsWithTheConditionTheReasonAndThePlace) {
  if (!TOYTOWN_ASSERTS) GTEST_SKIP() << "asserts are compiled out of this build";
  int size = 2;
  EXPECT_DEATH(TT_ASSERT(size > 3, "the caller checks the size"),
               "assertion failed: size > 3 \\(the caller checks the size\\) at .*AssertTest.cpp:");
}

TEST(AssertDeathTest, AComponentTypeRegisteredTwiceStops) {
  if (!TOYTOWN_ASSERTS) GTEST_SKIP() << "asserts are compiled out of this build";
  ASSERT_TRUE(RegisterComponent<Twice>("Twice"));
  // The first registration ran in this process; the fatal second one runs in a child process, so
  // the test itself survives.
  EXPECT_DEATH(RegisterComponent<Twice>("Twice"), "registers once");
}

TEST(Assert, AKeptPromiseEvaluatesItsConditionOnce) {
  if (!TOYTOWN_ASSERTS) GTEST_SKIP() << "asserts are compiled out of this build";
  int calls = 0;
  // Were the condition evaluated twice, calls would end at 2.
  TT_ASSERT(++calls == 1, "counted");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt
