/*
 * Replaces files and creates folders through POSIX calls, so that each step's failure can be seen
 * and reported from errno. The data is flushed before the rename; otherwise a crash could leave
 * the new name on incomplete contents. A failure up to and including the rename removes the
 * temporary file.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Reads errno, so it has to run before any cleanup call that could overwrite it; the callers
// unlink afterwards. It always returns false so that they can return its result directly.
bool Fail(std::string* reason, const std::string& step) {
  if (reason != nullptr) *reason = step + ": " + std::strerror(errno);
  return false;
}

// Closes the descriptor on every path out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // The member becomes -1 before the close, so the destructor cannot close the same number again,
  // even when this close fails.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// write may take only part of the bytes, so the loop drops what was taken and goes on. A signal
// only causes a retry, and a result of 0 counts as failure rather than looping forever.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace

// The suffix keeps the file in the same folder, and so on the file system where rename can replace
// atomically. The name is fixed, so writers of one file must take turns.
std::filesystem::path AtomicTemporaryOf(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + ".tmp");
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* reason) {
  const std::filesystem::path temporary = AtomicTemporaryOf(file);
  {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) return Fail(reason, "cannot create " + temporary.filename().string());
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) {
      Fail(reason, "cannot write " + temporary.filename().string());
      ::unlink(temporary.c_str());
      return false;
    }
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Fail(reason, "cannot replace " + file.filename().string());
    ::unlink(temporary.c_str());
    return false;
  }
  // A bare file name has an empty parent path, which cannot be opened.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (!SyncFolder(folder)) return Fail(reason, "cannot flush " + folder.string());
  return true;
}

// Recurses up to the first folder that exists, then creates downwards: with only "a" present,
// "a/b/c" makes "a/b" first. Existing folders keep their permissions.
bool EnsurePrivateFolder(const std::filesystem::path& folder, std::string* reason) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  if (folder.has_parent_path() && !std::filesystem::is_directory(folder.parent_path(), error)) {
    if (!EnsurePrivateFolder(folder.parent_path(), reason)) return false;
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Fail(reason, "cannot create " + folder.string());
  return true;
}

}  // namespace engine
