#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/localization/language.h"
#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

// What the application log says for each repeated key of a language file.
constexpr std::string_view kDuplicateKeyMessage = "Localization : The key {0} is already used";

struct LanguageFile {
  LocalizedItems items;                   // first occurrences, in file order
  std::vector<std::string> repeatedKeys;  // each later occurrence, in file order
};

// Reads a language file: a "resources" root whose children are entries, comments skipped. An entry's
// key is its first attribute's value and its text its first child's. Children without an attribute or
// without content are passed over. Nothing when the text is not well-formed or has no such root.
std::optional<LanguageFile> ReadLanguageFile(std::string_view xml);

// The language of a locale code: the last locale, in locale order, whose code occurs in it; else English.
Language LanguageForCode(std::string_view code);

}  // namespace CorbelEngine::Localization
