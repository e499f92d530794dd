/*
 * Checks that Random::Next(m) yields only 1 to m with each value reasonably frequent, and that one
 * seed repeats its sequence.
 */
#include "common/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace zalvero {
namespace {

TEST(RandomTest, EveryNumberOneToMComesAndNothingElse) {
  Random random(42);
  std::array<int, 50> seen{};
  for (int i = 0; i < 20000; ++i) {
    const int n = random.Next(49);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 49);
    ++seen[n];
  }
  // About 408 hits per number are expected, and 250 is a loose floor.
  for (int n = 1; n <= 49; ++n) EXPECT_GT(seen[n], 250) << n;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(1000), b.Next(1000));
}

}  // namespace
}  // namespace zalvero
