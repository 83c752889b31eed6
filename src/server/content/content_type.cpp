/*
 * Looks a file's extension up in a fixed table and hands back a view of a string literal, which
 * stays valid for the whole run.
 */
#include "server/content/content_type.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace server::content {

std::string_view ContentTypeOf(const std::filesystem::path& file) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTypes{{
      {".json", "application/json; charset=utf-8"},
      {".lang", "application/xml; charset=utf-8"},
      {".xml", "application/xml; charset=utf-8"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".webp", "image/webp"},
      {".txt", "text/plain; charset=utf-8"},
      {".html", "text/html; charset=utf-8"},
  }};
  std::string extension = file.extension().string();
  // Lower case lets "A.PNG" match ".png"; the cast to unsigned char is needed because std::tolower
  // is undefined for negative characters.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [known, type] : kTypes) {
    if (extension == known) return type;
  }
  return "application/octet-stream";
}

}  // namespace server::content
