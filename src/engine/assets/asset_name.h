#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A resource name as scenes and code write it: a path relative to the assets folder, with or without
// its extension, then optionally "#element" (one element of an SVG) and "?key=value&..." (a variant:
// each pair becomes the class "key-value" on the SVG's root, which the art's own stylesheet styles).
// "critters/ladybird?seat=red", "art/kit.svg#icon-gear".
struct AssetName {
  std::string path;
  std::string element;
  std::vector<std::string> classes;  // "seat-red", in the order given
};

// Splits a name and refuses any that could leave the assets folder: absolute paths, "." or ".."
// segments, empty segments, backslashes, NUL bytes.
std::optional<AssetName> ParseAssetName(std::string_view name, std::string* reason = nullptr);

// The file for a relative path: the path itself when it names a file, else the path with the first
// extension that does. Refused when the file, once links are followed, lies outside the root.
std::optional<std::filesystem::path> LocateAsset(const std::filesystem::path& root, std::string_view path,
                                                 std::span<const std::string_view> extensions,
                                                 std::string* reason = nullptr);

}  // namespace engine
