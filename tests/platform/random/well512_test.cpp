#include "platform/random/well512.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::random::Well512;

std::vector<std::uint32_t> Draw(std::uint32_t seed, int count) {
  Well512 generator(seed);
  std::vector<std::uint32_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    values.push_back(generator.NextUInt32());
  }
  return values;
}

TEST(Well512Test, ASeedReplaysItsSequenceAndSeedsDiffer) {
  EXPECT_EQ(Draw(1700000000U, 1000), Draw(1700000000U, 1000));
  EXPECT_NE(Draw(1700000000U, 16), Draw(1700000001U, 16));
  EXPECT_NE(Draw(0, 16), std::vector<std::uint32_t>(16, 0U));
}

TEST(Well512Test, IntegerRangesStayWithinTheirBounds) {
  struct Case {
    int min;
    int max;
  };
  Well512 generator(42);
  for (const Case range :
       {Case{1, 7}, Case{0, 1}, Case{-5, 5}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{0, INT_MAX}}) {
    for (int i = 0; i < 2000; ++i) {
      const int value = generator.Next(range.min, range.max);
      ASSERT_GE(value, range.min);
      ASSERT_LT(value, range.max);
    }
  }
  EXPECT_EQ(generator.Next(5, 5), 5);
  EXPECT_EQ(generator.Next(5, 3), 5);
  EXPECT_EQ(generator.Next(0), 0);
  EXPECT_EQ(generator.Next(1), 0);
}

TEST(Well512Test, DieFacesAreUniform) {
  // Chi-square with 5 degrees of freedom; 20.5 is its 0.1 % tail. The seeds are fixed, so the
  // outcome is too; a fault in the range reduction shows as a far larger figure.
  for (const std::uint32_t seed : {1U, 1700000000U, 0xDEADBEEFU}) {
    Well512 generator(seed);
    std::vector<int> counts(6, 0);
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) {
      ++counts[static_cast<std::size_t>(generator.Next(1, 7) - 1)];
    }
    double chiSquare = 0;
    for (const int count : counts) {
      const double expected = kDraws / 6.0;
      chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 20.5) << "seed " << seed;
  }
}

TEST(Well512Test, EveryOutputBitIsBalanced) {
  Well512 generator(7);
  std::vector<int> ones(32, 0);
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint32_t value = generator.NextUInt32();
    for (unsigned bit = 0; bit < 32; ++bit) {
      ones[bit] += static_cast<int>((value >> bit) & 1U);
    }
  }
  // Five standard deviations (of 100 each) around the expected 20000.
  for (unsigned bit = 0; bit < 32; ++bit) {
    EXPECT_NEAR(ones[bit], kDraws / 2.0, 500) << "bit " << bit;
  }
}

TEST(Well512Test, DoublesFillTheUnitInterval) {
  Well512 generator(99);
  std::vector<int> tenths(10, 0);
  for (int i = 0; i < 50000; ++i) {
    const double value = generator.NextDouble();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    ++tenths[static_cast<std::size_t>(value * 10)];
  }
  for (const int count : tenths) {
    EXPECT_NEAR(count, 5000, 350);
  }
}

}  // namespace
