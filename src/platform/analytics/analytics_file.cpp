#include "platform/analytics/analytics_file.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/runtime.h"
#include "engine/prefs/atomic_file.h"

namespace platform::analytics {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder) {
  return folder.empty() ? std::filesystem::path() : folder / AnalyticsFile::kFileName;
}

}  // namespace

AnalyticsFile::AnalyticsFile(engine::Runtime& runtime)
    : AnalyticsFile(runtime.GetWorld().dataFolder, *runtime.GetWorld().clock) {}

AnalyticsFile::AnalyticsFile(std::filesystem::path dataFolder, const engine::Clock& clock)
    : folder_(std::move(dataFolder)), path_(FileIn(folder_)), clock_(clock) {}

bool AnalyticsFile::Append(const nlohmann::ordered_json& record) {
  if (path_.empty()) return false;
  nlohmann::ordered_json stamped = {{"t", clock_.UtcMilliseconds()}};
  for (const auto& [key, value] : record.items()) stamped[key] = value;
  // Foreign text that is not valid UTF-8 is kept readable instead of refusing the record.
  std::string line = stamped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  line += '\n';
  if (line.size() > kMaxLineBytes) return false;
  if (!out_.is_open() && !Open()) return false;
  if (size_ + line.size() > kMaxBytes && !DropOldestHalf()) return false;
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.flush();
  if (!out_) {
    out_.close();
    return false;
  }
  size_ += line.size();
  return true;
}

bool AnalyticsFile::Open() {
  if (!engine::EnsurePrivateFolder(folder_)) return false;
  out_.open(path_, std::ios::binary | std::ios::app);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  size_ = error ? 0 : size;
  return out_.is_open();
}

// Keeps whole lines only: the cut moves forward to the next line's start.
bool AnalyticsFile::DropOldestHalf() {
  constexpr std::uintmax_t kKeptBytes = kMaxBytes / 2;
  out_.close();
  std::ifstream in(path_, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::size_t start = 0;
  if (all.size() > kKeptBytes) {
    const std::size_t newline = all.find('\n', all.size() - kKeptBytes - 1);
    start = newline == std::string::npos ? all.size() : newline + 1;
  }
  if (!engine::WriteFileAtomically(path_, std::string_view(all).substr(start))) return false;
  return Open();
}

}  // namespace platform::analytics
