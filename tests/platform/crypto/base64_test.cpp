/*
 * Checks the Base64 functions against the published vectors, by round trips over binary data and
 * with text that must be refused. Encoding returns a string, while decoding returns an optional
 * that is empty for malformed input.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::crypto::Base64Decode;
using platform::crypto::Base64Encode;

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
  // Lengths 0 to 6 meet each kind of padding: none for 0, 3 and 6, two signs for 1 and 4, one for
  // 2 and 5.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), std::optional<std::string>(plain)) << encoded;
  }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int value = 0; value < 256; ++value) {
    bytes.push_back(static_cast<char>(value));
  }
  // The lengths 0, 37, 74, 111 and so on leave every remainder by three.
  for (std::size_t length = 0; length <= bytes.size(); length += 37) {
    const std::string part = bytes.substr(bytes.size() - length);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
  // These two signs belong to the standard alphabet; their URL forms '-' and '_' are refused
  // below.
  EXPECT_NE(Base64Encode(bytes).find('+'), std::string::npos);
  EXPECT_NE(Base64Encode(bytes).find('/'), std::string::npos);
}

TEST(Base64Test, RefusesMalformedText) {
  for (const char* malformed :
       {"Zg=", "Zg", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9*", "Zm9v\n", "Zm 9v", " Zm9v", "Zm9-", "Zm9_"}) {
    EXPECT_EQ(Base64Decode(malformed), std::nullopt) << malformed;
  }
}

}  // namespace
