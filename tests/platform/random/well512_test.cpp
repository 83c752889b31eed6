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

// The expected words come from an independent WELL512a: Apache Commons Math 3.6.1's Well512a
// (Debian's libcommons-math3-java), given the sixteen state words that our seed expansion makes for
// the seed (computed in the same Java program) and read with nextInt(). Outputs 1 to 20, then every
// 250th to the 1000th, so the circular index has wrapped many times.
TEST(Well512Test, MatchesAnIndependentImplementation) {
  struct Expected {
    int position;
    std::uint32_t value;
  };
  struct Case {
    std::uint32_t seed;
    std::vector<Expected> outputs;
  };
  const std::vector<Case> cases = {
      {1700000000U, {{1, 0x75B56D72U},   {2, 0xCD68D4B8U},   {3, 0x8BD14030U},   {4, 0x5052597EU},   {5, 0x1D0550A6U},
                     {6, 0x4915EBBAU},   {7, 0x9F4C0BDBU},   {8, 0xEBE47F24U},   {9, 0xF699CA72U},   {10, 0x0FC3A44EU},
                     {11, 0x1B6EF037U},  {12, 0xF1CAF176U},  {13, 0x33A311C5U},  {14, 0xD875C852U},  {15, 0x32DB6A19U},
                     {16, 0x116F024EU},  {17, 0x75277F86U},  {18, 0xC5FB0969U},  {19, 0xFF77F14DU},  {20, 0xFE2778B8U},
                     {250, 0x96AD3544U}, {500, 0x58A99789U}, {750, 0xD987736AU}, {1000, 0x26767A55U}}},
      {0U, {{1, 0xF3E876CCU},  {2, 0x7EBE642EU},  {3, 0x5A3F9F9BU},  {4, 0xBA57D2BCU},  {5, 0x38E7505BU},
            {6, 0x48D47BEBU},  {7, 0x005C07EFU},  {8, 0xB2339367U},  {9, 0x1B8CC87EU},  {10, 0xC9B92062U},
            {11, 0x2D9B51B5U}, {12, 0x93376585U}, {13, 0x3441F191U}, {14, 0xE140EC84U}, {15, 0xE2AD3A2BU},
            {16, 0x16BA50B0U}, {17, 0x7FA5332CU}, {18, 0xF10B908FU}, {19, 0xAEAB2E4CU}, {20, 0x12FF5F08U}}},
  };
  for (const Case& sequence : cases) {
    const std::vector<std::uint32_t> drawn = Draw(sequence.seed, sequence.outputs.back().position);
    for (const Expected& expected : sequence.outputs) {
      EXPECT_EQ(drawn[static_cast<std::size_t>(expected.position - 1)], expected.value)
          << "seed " << sequence.seed << ", output " << expected.position;
    }
  }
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
