/*
 * Turns resource names into files in two stages. ParseAssetName works on text alone: it cuts the
 * variant and then the element off the end and checks the path that is left. LocateAsset works on
 * the disk: it tries the path, then the path with each extension, and compares the resolved file
 * with the resolved root. Both run the same text check, so LocateAsset can also be called with a
 * path that never went through ParseAssetName.
 */
#include "engine/assets/asset_name.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

bool Refuse(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

bool IsSafeRelativePath(std::string_view path, std::string* reason) {
  if (path.empty()) return Refuse(reason, "a resource name is empty");
  if (path.find('\0') != std::string_view::npos) return Refuse(reason, "a resource name holds a NUL byte");
  if (path.find('\\') != std::string_view::npos) return Refuse(reason, "a resource name holds a backslash");
  if (path.front() == '/') return Refuse(reason, "a resource name is relative to the assets folder");
  std::size_t start = 0;
  // The bound is <= so that a trailing slash counts as an empty last segment: "art/" has size 4,
  // start becomes 4, and the empty segment is refused. For "art", start becomes 4 against size 3
  // and the loop ends.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view segment = path.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") {
      return Refuse(reason, "'" + std::string(path) + "' does not name a file inside the assets folder");
    }
    start = slash + 1;
  }
  return true;
}

// "seat=red&mood=calm" appends "seat-red" and "mood-calm". An empty query appends nothing and
// succeeds. A second '=' stays in the value and fails the character check. On failure, classes may
// already hold the earlier pairs.
bool SplitVariant(std::string_view query, std::vector<std::string>& classes, std::string* reason) {
  std::size_t start = 0;
  while (start < query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view pair = query.substr(start, end - start);
    std::size_t equals = pair.find('=');
    if (equals == 0 || equals == std::string_view::npos || equals + 1 == pair.size()) {
      return Refuse(reason, "a variant is written key=value");
    }
    std::string name = std::string(pair.substr(0, equals)) + "-" + std::string(pair.substr(equals + 1));
    for (char c : name) {
      bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
      if (!plain) return Refuse(reason, "a variant uses letters, digits, '-' and '_'");
    }
    classes.push_back(std::move(name));
    start = end + 1;
  }
  return true;
}

std::nullopt_t Nothing(std::string* reason, std::string text) {
  Refuse(reason, std::move(text));
  return std::nullopt;
}

// Compares whole path components, so a root "/data/assets" does not contain
// "/data/assets-old/a.png", as a plain text prefix would suggest. The length check comes first
// because std::equal would otherwise run past the end of a shorter file path; it also rules out
// the root itself.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
  auto rootEnd = std::distance(root.begin(), root.end());
  if (std::distance(file.begin(), file.end()) <= rootEnd) return false;
  return std::equal(root.begin(), root.end(), file.begin());
}

}  // namespace

std::optional<AssetName> ParseAssetName(std::string_view name, std::string* reason) {
  AssetName parsed;
  // The variant is cut first, so "art/kit.svg#icon-gear?seat=red" gives path "art/kit.svg",
  // element "icon-gear" and class "seat-red". A '#' after the '?' belongs to the variant and is
  // refused there.
  std::size_t query = name.find('?');
  if (query != std::string_view::npos) {
    if (!SplitVariant(name.substr(query + 1), parsed.classes, reason)) return std::nullopt;
    name = name.substr(0, query);
  }
  std::size_t hash = name.find('#');
  if (hash != std::string_view::npos) {
    parsed.element = std::string(name.substr(hash + 1));
    if (parsed.element.empty()) return Nothing(reason, "'#' needs an element id");
    name = name.substr(0, hash);
  }
  if (!IsSafeRelativePath(name, reason)) return std::nullopt;
  parsed.path = std::string(name);
  return parsed;
}

std::optional<std::filesystem::path> LocateAsset(const std::filesystem::path& root, std::string_view path,
                                                 std::span<const std::string_view> extensions, std::string* reason) {
  if (!IsSafeRelativePath(path, reason)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path canonicalRoot = std::filesystem::canonical(root, error);
  if (error) return Nothing(reason, "there is no assets folder");
  bool escaped = false;
  // A candidate that resolves outside the root does not end the search; it is only remembered in
  // escaped, so that a later extension can still match and the final reason can tell the two
  // failures apart.
  auto tryFile = [&](const std::filesystem::path& candidate) -> std::optional<std::filesystem::path> {
    std::error_code failed;
    if (!std::filesystem::is_regular_file(candidate, failed)) return std::nullopt;
    auto resolved = std::filesystem::canonical(candidate, failed);
    if (failed) return std::nullopt;
    if (!Inside(canonicalRoot, resolved)) {
      escaped = true;
      return std::nullopt;
    }
    return resolved;
  };
  const std::filesystem::path base = canonicalRoot / std::filesystem::path(std::string(path));
  std::optional<std::filesystem::path> found = tryFile(base);
  for (std::size_t i = 0; !found && i < extensions.size(); ++i) {
    // The extension is added to the full text, not swapped in, so "icon.v2" is tried as
    // "icon.v2.svg".
    found = tryFile(std::filesystem::path(base.string() + std::string(extensions[i])));
  }
  if (found) return found;
  if (escaped) return Nothing(reason, "'" + std::string(path) + "' leads outside the assets folder");
  return Nothing(reason, "no resource is named '" + std::string(path) + "'");
}

}  // namespace engine
