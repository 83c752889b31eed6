/*
 * Finds folders from the environment, the place of the running executable and paths fixed at build
 * time. Nothing is created here, so a returned folder need not exist.
 */
#include "server/hosting/program_folders.h"

#include <cstdlib>
#include <system_error>

namespace server::hosting {

namespace {

std::filesystem::path InstalledFolder(const char* name) {
  std::error_code failure;
  // Linux links this name to the running executable, so the result does not depend on the working
  // directory. An empty path tells ShippedFolder that there is no installed place to try.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) return {};
  return program.parent_path() / TUMBLEYARD_SHIPPED_FROM_PROGRAM / name;
}

}  // namespace

std::filesystem::path ShippedFolder(const char* variable, const char* name) {
  // A folder named by the variable is returned unchecked.
  if (const char* named = std::getenv(variable); named != nullptr && *named != '\0') return named;
  std::filesystem::path installed = InstalledFolder(name);
  std::error_code failure;
  if (!installed.empty() && std::filesystem::is_directory(installed, failure)) return installed.lexically_normal();
  return std::filesystem::path(TUMBLEYARD_SOURCE_TREE) / name;
}

std::filesystem::path DefaultDataFolder(const char* name) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
    return std::filesystem::path(data) / name;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / name;
}

}  // namespace server::hosting
