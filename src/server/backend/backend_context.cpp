/*
 * Makes ids and secrets by drawing bytes from the configured random source and writing each as two
 * hexadecimal digits.
 */
#include "server/backend/backend_context.h"

namespace server::backend {
namespace {

std::string Hex(const std::string& bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    // Where char is signed, a byte such as 0xA7 would be negative and index outside the digits. As
    // 167 it gives 10 and 7, hence "a7".
    const auto value = static_cast<unsigned char>(byte);
    hex += digits[value >> 4];
    hex += digits[value & 15];
  }
  return hex;
}

}  // namespace

std::string BackendContext::NewId() const { return Hex(settings.randomBytes(8), true); }

std::string BackendContext::NewSecret() const { return Hex(settings.randomBytes(32), false); }

}  // namespace server::backend
