/*
 * Checks the PBKDF2 key derivation over HMAC-SHA-1 with published vectors, and checks that asking
 * for fewer bytes only cuts the key short. The derived key is raw bytes, so the vector test writes
 * it through ToHex before comparing.
 */
#include "platform/crypto/pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/hash.h"

namespace {

struct Pbkdf2Case {
  // Password and salt are strings with a length because the last case has zero bytes inside both,
  // built with the explicit lengths 9 and 5.
  std::string password;
  std::string salt;
  int iterations;
  // Counted in bytes, so the expected text is twice as long. The case of 25 exceeds one 20-byte
  // SHA-1 output: it needs a second block, of which 5 bytes are used.
  std::size_t length;
  const char* expected;
};

class Pbkdf2VectorTest : public testing::TestWithParam<Pbkdf2Case> {};

// RFC 6070, without the 16 777 216-iteration case.
INSTANTIATE_TEST_SUITE_P(
    Rfc6070, Pbkdf2VectorTest,
    testing::Values(Pbkdf2Case{"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
                    Pbkdf2Case{"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
                    Pbkdf2Case{"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
                    Pbkdf2Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
                               "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
                    Pbkdf2Case{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
                               "56fa6aa75548099dcc37d7f03425e0c3"}));

TEST_P(Pbkdf2VectorTest, MatchesThePublishedKey) {
  const Pbkdf2Case& vector = GetParam();
  EXPECT_EQ(
      platform::crypto::ToHex(
          platform::crypto::Pbkdf2HmacSha1(vector.password, vector.salt, vector.iterations, vector.length), false),
      vector.expected);
}

TEST(Pbkdf2Test, AShortKeyIsThePrefixOfTheLongOne) {
  // The local store takes the first 8 bytes of the derived key.
  const std::string full = platform::crypto::Pbkdf2HmacSha1("passphrase", "12345678", 512, 20);
  EXPECT_EQ(platform::crypto::Pbkdf2HmacSha1("passphrase", "12345678", 512, 8), full.substr(0, 8));
}

}  // namespace
