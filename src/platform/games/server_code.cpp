#include "platform/games/server_code.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/prefs/atomic_file.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/random_bytes.h"

namespace platform::games {
namespace {

constexpr std::size_t kCodeBytes = 32;
constexpr std::size_t kCodeLength = kCodeBytes * 2;
constexpr const char* kCodeFile = "games-server-code";

bool IsCode(std::string_view text) {
  return text.size() == kCodeLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string ReadStored(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, kCodeLength + 1> buffer{};
  in.read(buffer.data(), buffer.size());
  return {buffer.data(), static_cast<std::size_t>(in.gcount())};
}

}  // namespace

std::string StoredServerCode(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return {};
  const std::filesystem::path file = dataFolder / kCodeFile;
  if (std::string stored = ReadStored(file); IsCode(stored)) return stored;
  // A secret that could not be kept would lock this device out of its account on the next run,
  // so none is handed out.
  std::string code = crypto::ToHex(crypto::RandomBytes(kCodeBytes), false);
  if (!engine::EnsurePrivateFolder(dataFolder) || !engine::WriteFileAtomically(file, code)) return {};
  return code;
}

}  // namespace platform::games
