/*
 * Turns a palette tree into a map from names to colour text and swaps "@name" values for its
 * entries. Read checks every entry before it hands out a palette, so Resolve can return stored
 * text without parsing it. Both report failure as an empty optional with the error filled in.
 */
#include "engine/scene/palette.h"

#include "engine/gfx/color.h"

namespace engine {

std::optional<Palette> Palette::Read(const SceneNode& root, std::string& error) {
  if (root.tag != "palette") {
    error = SceneError(root.where, "a palette file holds <palette>");
    return std::nullopt;
  }
  Palette palette;
  for (const auto& color : root.children) {
    const std::string* name = color.Find("name");
    const std::string* value = color.Find("value");
    if (color.tag != "color" || name == nullptr || value == nullptr) {
      error = SceneError(color.where, "a palette entry is <color name=\"...\" value=\"#RRGGBB\"/>");
      return std::nullopt;
    }
    // Only a check: the map keeps the text as written, not the parsed colour.
    if (!gfx::Color::FromHex(*value)) {
      error = SceneError(color.where, "'" + *value + "' is no colour");
      return std::nullopt;
    }
    if (!palette.colors_.emplace(*name, *value).second) {
      error = SceneError(color.where, "the palette names '" + *name + "' twice");
      return std::nullopt;
    }
  }
  return palette;
}

std::optional<std::string> Palette::Find(std::string_view name) const {
  auto found = colors_.find(name);
  if (found == colors_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> Palette::Resolve(const std::string& value, std::string_view where,
                                            std::string& error) const {
  // With ink stored as "#3A2620", "@ink" gives "#3A2620", while "ink" or an empty value passes
  // through.
  if (value.empty() || value.front() != '@') return value;
  if (auto color = Find(std::string_view(value).substr(1))) return color;
  error = SceneError(where, "the palette has no colour '" + value.substr(1) + "'");
  return std::nullopt;
}

}  // namespace engine
