#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace server::content {

// The file a request path names inside the content folder, or none when the path could reach
// anything outside it: "." or ".." segments, a NUL or a backslash, or a symbolic link that leads out.
// Empty segments are skipped, so "//a" names "a". Only existing regular files are returned.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& canonicalRoot,
                                                        std::string_view requestPath);

}  // namespace server::content
