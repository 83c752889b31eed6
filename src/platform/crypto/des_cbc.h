#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// Single DES in CBC mode with PKCS#7 padding; key and IV are 8 bytes each. Nothing for a key or IV
// of another size, a ciphertext that is not whole blocks, or padding that does not check.
std::optional<std::string> DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext);
std::optional<std::string> DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext);

}  // namespace platform::crypto
