#include "platform/crypto/des_cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform::crypto {
namespace {

constexpr std::size_t kBlockSize = 8;

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Triple DES with one key repeated three times is single DES, byte for byte, and needs no legacy
// provider.
std::optional<std::string> Run(std::string_view key, std::string_view iv, std::string_view input, bool encrypt) {
  if (key.size() != kBlockSize || iv.size() != kBlockSize) {
    return std::nullopt;
  }
  const std::string tripleKey = std::string(key) + std::string(key) + std::string(key);
  const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(iv),
                                    encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return output;
}

}  // namespace

std::optional<std::string> DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext) {
  return Run(key, iv, plaintext, true);
}

std::optional<std::string> DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext) {
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
    return std::nullopt;
  }
  return Run(key, iv, ciphertext, false);
}

}  // namespace platform::crypto
