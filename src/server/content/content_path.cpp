#include "server/content/content_path.h"

#include <algorithm>
#include <system_error>

namespace server::content {
namespace {

// No request path of the game comes near this; a longer one is refused before it is split.
constexpr std::size_t kMaxPathBytes = 1024;

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end() && fileAt != file.end();
}

// The relative path of the segments, or none when a segment is unsafe.
std::optional<std::filesystem::path> RelativePath(std::string_view requestPath) {
  if (requestPath.empty() || requestPath.front() != '/' || requestPath.size() > kMaxPathBytes) return std::nullopt;
  if (requestPath.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos) return std::nullopt;
  std::filesystem::path relative;
  std::size_t start = 1;
  while (start <= requestPath.size()) {
    const std::size_t end = std::min(requestPath.find('/', start), requestPath.size());
    const std::string_view segment = requestPath.substr(start, end - start);
    if (segment == "." || segment == "..") return std::nullopt;
    if (!segment.empty()) relative /= std::filesystem::path(std::string(segment));
    start = end + 1;
  }
  if (relative.empty()) return std::nullopt;
  return relative;
}

}  // namespace

std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& canonicalRoot,
                                                        std::string_view requestPath) {
  const auto relative = RelativePath(requestPath);
  if (!relative) return std::nullopt;
  std::error_code error;
  // Resolving every link before the check means a link may point anywhere inside the folder, never out.
  const auto file = std::filesystem::canonical(canonicalRoot / *relative, error);
  if (error || !IsInside(canonicalRoot, file) || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace server::content
