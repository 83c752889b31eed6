#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder a device keeps its files in, made readable by its owner only and held with a lock, so
// that a second copy of the game cannot write into it at the same time.
class DataFolder {
 public:
  static std::optional<DataFolder> Open(const std::filesystem::path& path, std::string& error);
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace app
