/*
 * Parses an SVG, appends class names to the root element's class attribute and writes the document
 * back out as text.
 */
#include "engine/assets/svg_variant.h"

#include <sstream>

#include <pugixml.hpp>

namespace engine {

std::optional<std::string> WithRootClasses(std::string_view svg, std::span<const std::string> classes,
                                           std::string* reason) {
  // A default parse drops the declaration, doctype, comments and processing instructions, which
  // would then be lost from the output.
  constexpr unsigned kKeepEverything = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                                       pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  if (!document.load_buffer(svg.data(), svg.size(), kKeepEverything)) {
    if (reason != nullptr) *reason = "the SVG is no well-formed XML";
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "svg") {
    if (reason != nullptr) *reason = "the document's root is no <svg>";
    return std::nullopt;
  }
  std::string names = root.attribute("class").as_string();
  // Existing classes stay in front: "a" with red and big added becomes "a red big", while an empty
  // list starts without a space.
  for (const auto& name : classes) names += (names.empty() ? "" : " ") + name;
  pugi::xml_attribute attribute = root.attribute("class");
  if (!attribute) attribute = root.append_attribute("class");
  attribute.set_value(names.c_str());
  std::ostringstream out;
  // Raw format adds no indentation or line breaks of its own.
  document.save(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace engine
