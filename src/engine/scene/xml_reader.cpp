/*
 * Parses XML with pugixml and copies the result into SceneNode trees that no longer depend on the
 * parser's document. A table of line breaks, built from the same text, turns pugixml's offsets
 * into the line numbers of nodes and parse errors.
 */
#include "engine/scene/xml_reader.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {

namespace {

// pugixml reports byte offsets; people read lines.
class LineTable {
 public:
  explicit LineTable(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') breaks_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }
  std::size_t LineOf(std::ptrdiff_t offset) const {
    return static_cast<std::size_t>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) - breaks_.begin()) + 1;
  }

 private:
  std::vector<std::ptrdiff_t> breaks_;
};

SceneNode Convert(const pugi::xml_node& element, std::string_view file, const LineTable& lines) {
  SceneNode node;
  node.tag = element.name();
  node.where = fmt::format("{}:{}", file, lines.LineOf(element.offset_debug()));
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    node.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) {
      node.children.push_back(Convert(child, file, lines));
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      // Text on both sides of a child element is joined into one string, so its position relative
      // to the children is lost.
      node.text += child.value();
    }
  }
  return node;
}

}  // namespace

std::optional<SceneNode> ReadSceneXml(std::string_view text, std::string_view file, std::string& error) {
  pugi::xml_document document;
  const LineTable lines(text);
  // The default flags drop text that is only whitespace between tags, so indentation doesn't end
  // up in node.text.
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!result) {
    error = fmt::format("{}:{}: {}", file, lines.LineOf(result.offset), result.description());
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  if (!root) {
    error = fmt::format("{}:1: the file holds no element", file);
    return std::nullopt;
  }
  return Convert(root, file, lines);
}

}  // namespace engine
