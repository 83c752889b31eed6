/*
 * Finds a country code in plain text, in a locale name or in the machine's settings. Both locale
 * functions rely on CountryCode for the final check, so a territory of any other shape counts as
 * none.
 */
#include "server/geo/country.h"

#include <cctype>

namespace server::geo {
namespace {

constexpr std::string_view kFallbackCountry = "US";

}  // namespace

std::optional<std::string> CountryCode(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  std::string code;
  for (const char c : text) {
    const auto letter = static_cast<unsigned char>(c);
    // Some single-byte locales class bytes above 0x7F as letters, so these are refused before
    // isalpha is asked.
    if (letter > 0x7F || std::isalpha(letter) == 0) return std::nullopt;
    code += static_cast<char>(std::toupper(letter));
  }
  return code;
}

std::optional<std::string> CountryOfLocale(std::string_view locale) {
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::string_view rest = locale.substr(underscore + 1);
  return CountryCode(rest.substr(0, rest.find_first_of(".@")));
}

std::string MachineCountry(const char* lcAll, const char* lang) {
  for (const char* locale : {lcAll, lang}) {
    // An empty variable counts as unset, so an empty LC_ALL still lets LANG decide.
    if (locale == nullptr || *locale == '\0') continue;
    // A set LC_ALL wins even when it names no country, as it does for every other category.
    return CountryOfLocale(locale).value_or(std::string(kFallbackCountry));
  }
  return std::string(kFallbackCountry);
}

}  // namespace server::geo
