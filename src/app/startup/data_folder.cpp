/*
 * Creates the data folder and holds it through an exclusive lock on a file inside, for as long as
 * the DataFolder object lives.
 */
#include "app/startup/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) {
    error = "cannot create the data folder " + path.string() + ": " + failure.message();
    return std::nullopt;
  }
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                               failure);
  int lock = ::open((path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) {
    error = "cannot write in the data folder " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // LOCK_NB makes a second copy fail at once instead of waiting. The system drops the lock when
  // the descriptor closes, even after a crash, so a leftover .lock file blocks nobody.
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    ::close(lock);
    error = "the data folder " + path.string() + " is in use by another copy of the game";
    return std::nullopt;
  }
  return DataFolder(path, lock);
}

// The source gives up its descriptor, so its destructor cannot close it and release the lock.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::exchange(other.lock_, -1)) {}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace app
