/*
 * Answers a content request from the disk: the method is checked first, then the path is resolved
 * inside the root, and the file is read whole into the reply.
 */
#include "server/content/content_files.h"

#include <fstream>
#include <utility>

#include "server/content/content_path.h"
#include "server/content/content_type.h"

namespace server::content {

// The root is made canonical here because ResolveContentPath compares it, part by part, with
// canonical file paths.
ContentFiles::ContentFiles(const std::filesystem::path& folder) : root_(std::filesystem::canonical(folder)) {}

ContentReply ContentFiles::Handle(std::string_view method, std::string_view path) const {
  if (method != "GET" && method != "HEAD") return {405, "", ""};
  const auto file = ResolveContentPath(root_, path);
  if (!file) return {404, "", ""};
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(*file, error);
  if (error) return {404, "", ""};
  if (size > kMaxContentFileBytes) return {403, "", ""};
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) return {404, "", ""};
  // Only the bytes counted above, even if the file grows meanwhile.
  std::string body(static_cast<std::size_t>(size), '\0');
  stream.read(body.data(), static_cast<std::streamsize>(size));
  // A file that shrank since it was measured gives fewer bytes, and the zeros left at the end are
  // cut off.
  body.resize(static_cast<std::size_t>(stream.gcount()));
  return {200, std::move(body), std::string(ContentTypeOf(*file))};
}

}  // namespace server::content
