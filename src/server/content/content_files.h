#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace server::content {

struct ContentReply {
  int status = 200;
  std::string body;
  std::string contentType;
};

// The content host: the files of one folder, read-only, by the path of the request.
class ContentFiles {
 public:
  // Throws std::filesystem::filesystem_error when the folder does not exist.
  explicit ContentFiles(const std::filesystem::path& folder);

  ContentReply Handle(std::string_view method, std::string_view path) const;

 private:
  std::filesystem::path root_;
};

// Pictures and language files are small; anything larger is not content of this game.
inline constexpr std::uintmax_t kMaxContentFileBytes = std::uintmax_t{8} << 20;

}  // namespace server::content
