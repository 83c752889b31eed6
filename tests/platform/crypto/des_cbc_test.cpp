/*
 * Checks DES in CBC mode against a published example, over a range of lengths, with input that
 * must be refused, and against the openssl command. Both functions take a key and an IV of 8 bytes
 * and return an optional, which is empty when a size or the padding is wrong.
 */
#include "platform/crypto/des_cbc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/hash.h"
#include "platform/support/scratch_folder.h"

namespace {

using platform::crypto::DesCbcDecrypt;
using platform::crypto::DesCbcEncrypt;
using platform::crypto::ToHex;

// The explicit length makes the string exactly 8 bytes, wherever a zero byte might stand.
const std::string kKey("\x01\x23\x45\x67\x89\xab\xcd\xef", 8);
const std::string kIv("\x12\x34\x56\x78\x90\xab\xcd\xef", 8);

TEST(DesCbcTest, MatchesTheFips81CbcExample) {
  const auto ciphertext = DesCbcEncrypt(kKey, kIv, "Now is the time for all ");
  ASSERT_TRUE(ciphertext);
  // 24 bytes of text are three blocks, and PKCS#7 adds a whole fourth one.
  ASSERT_EQ(ciphertext->size(), 32U);
  // Only the first three blocks belong to the example; the fourth is the padding.
  EXPECT_EQ(ToHex(ciphertext->substr(0, 24), false), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
  EXPECT_EQ(DesCbcDecrypt(kKey, kIv, *ciphertext), "Now is the time for all ");
}

TEST(DesCbcTest, PadsToTheNextWholeBlock) {
  for (std::size_t length = 0; length <= 17; ++length) {
    const std::string plaintext(length, 'x');
    const auto ciphertext = DesCbcEncrypt(kKey, kIv, plaintext);
    ASSERT_TRUE(ciphertext);
    // Padding is added even to whole blocks: 7 bytes give 8, 8 give 16 and 17 give 24.
    EXPECT_EQ(ciphertext->size(), (length / 8 + 1) * 8);
    EXPECT_EQ(DesCbcDecrypt(kKey, kIv, *ciphertext), plaintext);
  }
}

TEST(DesCbcTest, RefusesWrongSizesAndBadCiphertext) {
  const std::string ciphertext = *DesCbcEncrypt(kKey, kIv, "some text");
  EXPECT_FALSE(DesCbcEncrypt(kKey.substr(0, 7), kIv, "text"));
  EXPECT_FALSE(DesCbcEncrypt(kKey + "x", kIv, "text"));
  EXPECT_FALSE(DesCbcEncrypt(kKey, kIv.substr(0, 4), "text"));
  // The nine bytes of text fill two blocks, so 15 bytes is no whole number of blocks.
  EXPECT_FALSE(DesCbcDecrypt(kKey, kIv, ciphertext.substr(0, 15)));
  // Even an empty text encrypts to one block, so empty ciphertext is never valid.
  EXPECT_FALSE(DesCbcDecrypt(kKey, kIv, ""));
  // Cut after the second block, the text ends in 'x' (0x78), which is no PKCS#7 padding.
  const std::string twoBlocks = *DesCbcEncrypt(kKey, kIv, std::string(16, 'x'));
  EXPECT_FALSE(DesCbcDecrypt(kKey, kIv, twoBlocks.substr(0, 16)));
  // Another key never yields the text back, and almost always fails the padding check.
  for (char variant = 'a'; variant < 'a' + 20; ++variant) {
    // About one wrong key in 256 gives a last byte of 0x01, which is valid padding, so the test
    // asks only that the text differs.
    EXPECT_NE(DesCbcDecrypt(std::string(7, variant) + "k", kIv, ciphertext), "some text");
  }
}

// The stored blob must stay readable by any DES implementation; the openssl command is one.
class DesCbcOpensslTest : public testing::Test {
 protected:
  int Openssl(const char* direction, const std::filesystem::path& in, const std::filesystem::path& out) {
    // Triple DES encrypts, decrypts and encrypts again. With one key in all three places the first
    // two steps cancel out, which leaves plain DES.
    const std::string tripleKey = ToHex(kKey + kKey + kKey, false);
    return platform_tests::RunProgram({"openssl", "enc", direction, "-des-ede3-cbc", "-K", tripleKey, "-iv",
                                       ToHex(kIv, false), "-in", in.string(), "-out", out.string()});
  }
  platform_tests::ScratchFolder folder_;
  // The Arabic letters bring in UTF-8 bytes above 0x7f.
  const std::string plaintext_ = R"({"_timestamp":1700000000,"_data":{"settings":{"sound":"1","lang":"العربية"}}})";
};

TEST_F(DesCbcOpensslTest, OpensslDecryptsWhatIsEncryptedHere) {
  const auto ciphertext = DesCbcEncrypt(kKey, kIv, plaintext_);
  ASSERT_TRUE(ciphertext);
  platform_tests::WriteFile(folder_.path() / "blob", *ciphertext);
  // Together with the test below this covers both directions, so an error shared by encryption and
  // decryption here would still show.
  ASSERT_EQ(Openssl("-d", folder_.path() / "blob", folder_.path() / "plain"), 0);
  EXPECT_EQ(platform_tests::ReadFile(folder_.path() / "plain"), plaintext_);
}

TEST_F(DesCbcOpensslTest, WhatOpensslEncryptsDecryptsHere) {
  platform_tests::WriteFile(folder_.path() / "plain", plaintext_);
  ASSERT_EQ(Openssl("-e", folder_.path() / "plain", folder_.path() / "blob"), 0);
  EXPECT_EQ(DesCbcDecrypt(kKey, kIv, platform_tests::ReadFile(folder_.path() / "blob")), plaintext_);
}

}  // namespace
