/*
 * Turns text into a self-contained Base64 string under a passphrase and back. Encryption draws a
 * random vector, derives the key from the passphrase and that vector, and puts the vector in front
 * of the ciphertext; decryption cuts it off again to derive the same key. Both directions must
 * agree on the block size, the iteration count and this layout, or strings encrypted earlier no
 * longer open.
 */
#include <stdexcept>

#include "platform/crypto/base64.h"
#include "platform/crypto/des_cbc.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/crypto/random_bytes.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/strings_extensions.h"

namespace Kestrune::ToolBox::Common::Extensions {

namespace {

using Utilities::Logger::Log;

constexpr std::size_t kBlockBytes = 8;
constexpr int kKeyIterations = 512;

// kBlockBytes serves as the key length too, since a DES key is also 8 bytes.
std::string DeriveKey(std::string_view passphrase, std::string_view salt) {
  return platform::crypto::Pbkdf2HmacSha1(passphrase, salt, kKeyIterations, kBlockBytes);
}

}  // namespace

std::optional<std::string> StringsExtensions::Encrypt(std::string_view text, std::string_view passphrase) {
  if (text.empty() || passphrase.empty()) return std::nullopt;
  std::string iv;
  try {
    iv = platform::crypto::RandomBytes(kBlockBytes);
  } catch (const std::runtime_error& failure) {
    Log::Debug("STRING: ENCRYPT: Encryption failed => {0}", failure.what());
    return std::nullopt;
  }
  auto cipher = platform::crypto::DesCbcEncrypt(DeriveKey(passphrase, iv), iv, text);
  if (!cipher) {
    Log::Debug("STRING: ENCRYPT: Encryption failed => {0}", "the cipher refused its input");
    return std::nullopt;
  }
  return platform::crypto::Base64Encode(iv + *cipher);
}

std::optional<std::string> StringsExtensions::Decrypt(std::string_view text, std::string_view passphrase) {
  if (text.empty() || passphrase.empty()) return std::nullopt;
  auto bytes = platform::crypto::Base64Decode(text);
  if (!bytes) {
    Log::Debug("STRING: DECRYPT: Decryption failed => {0}", "not Base64");
    return std::nullopt;
  }
  // The vector and at least one cipher block must be there: 15 bytes are refused, 16 leave 8 to
  // decrypt.
  if (bytes->size() < 2 * kBlockBytes) {
    Log::Debug("STRING: DECRYPT: Decryption failed => {0}", "too short");
    return std::nullopt;
  }
  // Both views point into bytes, which has to outlive them.
  std::string_view all(*bytes);
  std::string_view iv = all.substr(0, kBlockBytes);
  auto plain = platform::crypto::DesCbcDecrypt(DeriveKey(passphrase, iv), iv, all.substr(kBlockBytes));
  if (!plain) {
    Log::Debug("STRING: DECRYPT: Decryption failed => {0}", "bad key or padding");
    return std::nullopt;
  }
  return plain;
}

}  // namespace Kestrune::ToolBox::Common::Extensions
