/*
 * Parses language files into key and text pairs and maps locale codes to languages.
 */
#include "toolkit/localization/language_file.h"

#include <algorithm>
#include <pugixml.hpp>

#include "toolkit/localization/locale.h"

namespace CorbelEngine::Localization {

std::optional<LanguageFile> ReadLanguageFile(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) {
    return std::nullopt;
  }
  const pugi::xml_node root = document.child("resources");
  if (!root) {
    return std::nullopt;
  }
  LanguageFile file;
  for (const pugi::xml_node entry : root.children()) {
    const pugi::xml_attribute keyAttribute = entry.first_attribute();
    const pugi::xml_node content = entry.first_child();
    // A comment or text node yields null pugixml handles above, so testing after reading them is
    // harmless.
    if (entry.type() != pugi::node_element || !keyAttribute || !content) {
      continue;
    }
    const std::string key = keyAttribute.value();
    // A linear scan keeps file order: keys a, b, a, a give items a, b and repeatedKeys a, a.
    const bool seen =
        std::any_of(file.items.begin(), file.items.end(), [&key](const auto& item) { return item.first == key; });
    if (seen) {
      file.repeatedKeys.push_back(key);
    } else {
      file.items.emplace_back(key, content.value());
    }
  }
  return file;
}

Language LanguageForCode(std::string_view code) {
  Language found = Language::English;
  for (const Locale* locale : Locale::AllLocales()) {
    // The code may occur anywhere, and a later locale overrides an earlier one: "sv-fi" matches
    // Finnish, then Swedish, and gives Swedish.
    if (code.find(locale->LanguageCode()) != std::string_view::npos) {
      found = ParseLanguage(locale->Name()).value_or(found);
    }
  }
  return found;
}

}  // namespace CorbelEngine::Localization
