#pragma once

#include <filesystem>
#include <stdexcept>

namespace server::store {

class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The server's data folder, made readable by its owner only and held with a lock for as long as this
// object lives, so that a second server on the same folder is refused instead of sharing the files.
class DataFolder {
 public:
  // Throws DataFolderError with one line saying what is wrong.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  int lockFd_ = -1;
};

}  // namespace server::store
