/*
 * Converts between languages and their names by position in the shared name table.
 */
#include "toolkit/localization/language.h"

namespace CorbelEngine::Localization {

using Names = engine::EnumNames<Language>;

// A value outside the table makes at() throw std::out_of_range rather than read past the end.
std::string_view LanguageName(Language language) { return Names::names.at(static_cast<std::size_t>(language)); }

std::optional<Language> ParseLanguage(std::string_view name) {
  for (std::size_t i = 0; i < Names::names.size(); ++i) {
    if (Names::names[i] == name) {
      return static_cast<Language>(i);
    }
  }
  return std::nullopt;
}

}  // namespace CorbelEngine::Localization
