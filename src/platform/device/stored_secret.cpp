#include "platform/device/stored_secret.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/random_bytes.h"

namespace platform::device {
namespace {

bool IsSecret(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Reads one byte more than a secret has, so that a longer file is seen as corrupt.
std::string ReadStored(const std::filesystem::path& file, std::size_t length) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> buffer(length + 1);
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return {buffer.data(), static_cast<std::size_t>(in.gcount())};
}

}  // namespace

std::string KeptSecret(const std::filesystem::path& dataFolder, std::string_view fileName, std::size_t bytes) {
  if (dataFolder.empty()) return {};
  std::string stored = ReadStored(dataFolder / fileName, bytes * 2);
  return IsSecret(stored, bytes * 2) ? stored : std::string();
}

std::string StoredSecret(const std::filesystem::path& dataFolder, std::string_view fileName, std::size_t bytes) {
  if (dataFolder.empty()) return {};
  if (std::string kept = KeptSecret(dataFolder, fileName, bytes); !kept.empty()) return kept;
  std::string secret = crypto::ToHex(crypto::RandomBytes(bytes), false);
  if (!engine::EnsurePrivateFolder(dataFolder) || !engine::WriteFileAtomically(dataFolder / fileName, secret)) {
    return {};
  }
  return secret;
}

}  // namespace platform::device
