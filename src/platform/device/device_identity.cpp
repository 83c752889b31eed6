#include "platform/device/device_identity.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/prefs/atomic_file.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/random_bytes.h"

namespace platform::device {
namespace {

constexpr std::size_t kIdentityBytes = 16;
constexpr std::size_t kIdentityLength = kIdentityBytes * 2;
constexpr const char* kIdentityFile = "device-identity";

bool IsIdentity(std::string_view text) {
  return text.size() == kIdentityLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Reads one byte more than an identity has, so that a longer file is seen as corrupt.
std::string ReadStored(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, kIdentityLength + 1> buffer{};
  in.read(buffer.data(), buffer.size());
  return {buffer.data(), static_cast<std::size_t>(in.gcount())};
}

}  // namespace

std::string DeviceIdentity(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kIdentityFile;
  if (std::string stored = ReadStored(file); IsIdentity(stored)) {
    return stored;
  }
  std::string identity = crypto::ToHex(crypto::RandomBytes(kIdentityBytes), false);
  // When the folder cannot be written the identity still serves this run; the next run makes another.
  if (engine::EnsurePrivateFolder(dataFolder)) {
    engine::WriteFileAtomically(file, identity);
  }
  return identity;
}

}  // namespace platform::device
