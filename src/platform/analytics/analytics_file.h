#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Clock;
class Runtime;
}  // namespace engine

namespace platform::analytics {

// The one place a device's analytics go: JSON lines in its data folder, one record a line, each
// stamped with the wall clock. The file never grows past kMaxBytes: when a line would cross the
// bound, the oldest half is dropped, so the newest records stay. Without a data folder nothing is
// written at all; the records go nowhere else.
class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20U;
  static constexpr std::size_t kMaxLineBytes = 16U * 1024U;
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit AnalyticsFile(engine::Runtime& runtime);
  AnalyticsFile(std::filesystem::path dataFolder, const engine::Clock& clock);

  // Adds "t" (UTC milliseconds) in front of the record's own members. False when nothing was
  // written: no data folder, a line over kMaxLineBytes, or a failed write.
  bool Append(const nlohmann::ordered_json& record);

  const std::filesystem::path& Path() const { return path_; }

 private:
  bool Open();
  bool DropOldestHalf();

  std::filesystem::path folder_;
  std::filesystem::path path_;
  const engine::Clock& clock_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace platform::analytics
