/*
 * Checks that the random source returns the requested number of bytes, none for zero, and that its
 * output neither repeats nor leaves out byte values.
 */
#include "platform/crypto/random_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

TEST(RandomBytesTest, GivesTheCountAskedForAndDiffersEachTime) {
  EXPECT_TRUE(platform::crypto::RandomBytes(0).empty());
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string bytes = platform::crypto::RandomBytes(16);
    ASSERT_EQ(bytes.size(), 16U);
    seen.insert(bytes);
  }
  // The set drops duplicates, so 20 entries mean that no two draws were equal.
  EXPECT_EQ(seen.size(), 20U);
}

TEST(RandomBytesTest, UsesEveryByteValueInALargeDraw) {
  // 64 KiB leave a given byte value unseen with a probability near e^-256.
  std::array<bool, 256> seen{};
  for (const char byte : platform::crypto::RandomBytes(65536)) {
    // Where char is signed, byte FF is -1 and would index outside the array without the cast.
    seen[static_cast<unsigned char>(byte)] = true;
  }
  for (std::size_t value = 0; value < seen.size(); ++value) {
    EXPECT_TRUE(seen[value]) << value;
  }
}

}  // namespace
