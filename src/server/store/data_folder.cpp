/*
 * Claims a folder for one server: creates it, restricts it to its owner and holds an exclusive
 * lock on a file inside it for the object's lifetime.
 */
#include "server/store/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace server::store {
namespace {

std::string Reason(const std::filesystem::path& path, const char* what) {
  return "data folder " + path.string() + ": " + what + ": " + std::strerror(errno);
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) throw DataFolderError("data folder " + path_.string() + ": cannot be made: " + error.message());
  if (::chmod(path_.c_str(), 0700) != 0) throw DataFolderError(Reason(path_, "cannot be made private"));
  const std::filesystem::path lock = path_ / "lock";
  // Close-on-exec keeps a program started by the server from inheriting the descriptor, and with
  // it the lock.
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) throw DataFolderError(Reason(path_, "is not writable"));
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // A destructor does not run when its constructor throws, so the descriptor is closed by hand
    // here.
    const bool busy = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    throw DataFolderError(busy ? "data folder " + path_.string() + ": is in use by another server"
                               : Reason(path_, "cannot be locked"));
  }
}

DataFolder::~DataFolder() {
  // Closing the descriptor releases the lock; the lock file itself stays in the folder.
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace server::store
