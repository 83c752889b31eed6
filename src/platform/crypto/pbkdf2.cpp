#include "platform/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace platform::crypto {

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string key(length, '\0');
  if (length == 0) {
    return key;
  }
  const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                   std::max(iterations, 1), EVP_sha1(), static_cast<int>(length),
                                   reinterpret_cast<unsigned char*>(key.data()));
  if (ok != 1) {
    throw std::runtime_error("key derivation failed");
  }
  return key;
}

}  // namespace platform::crypto
