/*
 * Checks the MD5, SHA-1 and SHA-256 functions and the hex writer against known answers. The hash
 * functions return raw bytes in a string, so the table-driven test passes each result through
 * ToHex before comparing it with the table's lower-case text. ToHex also has a test of its own on
 * fixed bytes, which helps tell a fault there from one in a hash. The last test compares raw
 * digests with each other, without the hex step.
 */
#include "platform/crypto/hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using platform::crypto::ToHex;

// Holding the function in the case lets one test body serve three algorithms. The expected text
// has two digits per digest byte: 32 for MD5, 40 for SHA-1 and 64 for SHA-256.
struct DigestCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<std::string(std::string_view)> digest;
  std::string input;
  const char* expected;
};

class HashVectorTest : public testing::TestWithParam<DigestCase> {};

// RFC 1321 appendix A.5 for MD5, FIPS 180-2 appendices for SHA-1 and SHA-256.
INSTANTIATE_TEST_SUITE_P(
    PublishedVectors, HashVectorTest,
    testing::Values(DigestCase{"md5_empty", platform::crypto::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
                    DigestCase{"md5_a", platform::crypto::Md5, "a", "0cc175b9c0f1b6a831c399e269772661"},
                    DigestCase{"md5_abc", platform::crypto::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
                    DigestCase{"md5_message", platform::crypto::Md5, "message digest",
                               "f96b697d7cb7938d525a2f31aaf161d0"},
                    DigestCase{"md5_alphabet", platform::crypto::Md5, "abcdefghijklmnopqrstuvwxyz",
                               "c3fcd3d76192e4007dfb496cca67e13b"},
                    DigestCase{"sha1_empty", platform::crypto::Sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                    DigestCase{"sha1_abc", platform::crypto::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                    DigestCase{"sha1_two_blocks", platform::crypto::Sha1,
                               "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
                    DigestCase{"sha1_million_a", platform::crypto::Sha1, std::string(1000000, 'a'),
                               "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
                    DigestCase{"sha256_empty", platform::crypto::Sha256, "",
                               "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                    DigestCase{"sha256_abc", platform::crypto::Sha256, "abc",
                               "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                    DigestCase{"sha256_two_blocks", platform::crypto::Sha256,
                               "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"}),
    [](const testing::TestParamInfo<DigestCase>& vector) { return std::string(vector.param.name); });

TEST_P(HashVectorTest, MatchesThePublishedDigest) {
  EXPECT_EQ(ToHex(GetParam().digest(GetParam().input), false), GetParam().expected);
}

TEST(ToHexTest, WritesTwoDigitsPerByteInTheAskedCase) {
  // The length is given because the first byte is zero: built from the bare literal, the string
  // would be empty.
  const std::string bytes("\x00\x0f\xa5\xff", 4);
  EXPECT_EQ(ToHex(bytes, true), "000FA5FF");
  EXPECT_EQ(ToHex(bytes, false), "000fa5ff");
  EXPECT_EQ(ToHex("", true), "");
}

TEST(HashTest, HashesNonAsciiTextByItsUtf8Bytes) {
  // "é" is the two bytes C3 A9; hashing them must not stop at or skip any byte.
  EXPECT_EQ(platform::crypto::Md5("\xc3\xa9"), platform::crypto::Md5(std::string("\xc3\xa9", 2)));
  // A hash that took its input as a C string would stop at the zero byte, digest just "a" and make
  // the two equal.
  EXPECT_NE(platform::crypto::Md5(std::string("a\0b", 3)), platform::crypto::Md5("a"));
  // 256 bits are 32 raw bytes; a result already written as hex would have 64.
  EXPECT_EQ(platform::crypto::Sha256("x").size(), 32U);
}

}  // namespace
