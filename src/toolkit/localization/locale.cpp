/*
 * Holds the shared locale records and finds them by name. A language reaches its record through
 * its name: LanguageName gives the text, WithName scans AllLocales for it, and ToLocale hands out
 * the record found. The language names and the names written here must therefore agree exactly.
 */
#include "toolkit/localization/locale.h"

namespace CorbelEngine::Localization {

// These are constant-initialized, so initializers of other static objects can already use them.
// The views inside point at string literals, which last as long as the program.
constexpr Locale Locale::Bengali{"Bengali", "bn", ""};
constexpr Locale Locale::Bosnian{"Bosnian", "bs", ""};
constexpr Locale Locale::Catalan{"Catalan", "ca", ""};
constexpr Locale Locale::Czech{"Czech", "cs", ""};
constexpr Locale Locale::Welsh{"Welsh", "cy", ""};
constexpr Locale Locale::Danish{"Danish", "da", ""};
constexpr Locale Locale::German{"German", "de", ""};
constexpr Locale Locale::English{"English", "en", ""};
constexpr Locale Locale::Spanish{"Spanish", "es", ""};
constexpr Locale Locale::Finnish{"Finnish", "fi", ""};
constexpr Locale Locale::French{"French", "fr", ""};
constexpr Locale Locale::Hindi{"Hindi", "hi", ""};
constexpr Locale Locale::Croatian{"Croatian", "hr", ""};
constexpr Locale Locale::Hungarian{"Hungarian", "hu", ""};
constexpr Locale Locale::Indonesian{"Indonesian", "in", ""};
constexpr Locale Locale::Italian{"Italian", "it", ""};
constexpr Locale Locale::Japanese{"Japanese", "ja", ""};
constexpr Locale Locale::Korean{"Korean", "ko", ""};
constexpr Locale Locale::Dutch{"Dutch", "nl", ""};
constexpr Locale Locale::Polish{"Polish", "pl", ""};
constexpr Locale Locale::Portuguese{"Portuguese", "pt", ""};
constexpr Locale Locale::Russian{"Russian", "ru", ""};
constexpr Locale Locale::Slovak{"Slovak", "sk", ""};
constexpr Locale Locale::Albanian{"Albanian", "sq", ""};
constexpr Locale Locale::Serbian{"Serbian", "sr", ""};
constexpr Locale Locale::Swedish{"Swedish", "sv", ""};
constexpr Locale Locale::Swahili{"Swahili", "sw", ""};
constexpr Locale Locale::Tamil{"Tamil", "ta", ""};
constexpr Locale Locale::Thai{"Thai", "th", ""};
constexpr Locale Locale::Turkish{"Turkish", "tr", ""};
constexpr Locale Locale::Vietnamese{"Vietnamese", "vi", ""};
constexpr Locale Locale::Chinese{"Chinese", "zh", ""};
constexpr Locale Locale::Arabic{"Arabic", "ar", ""};

// Builds a new vector on each call, but the pointers in it always lead to the same static records.
// A new locale has to be added here too, or neither WithName nor LanguageForCode will find it.
std::vector<const Locale*> Locale::AllLocales() {
  return {&Bengali, &Bosnian, &Catalan,    &Czech,      &Welsh,     &Danish,     &German,  &English,  &Spanish,
          &Finnish, &French,  &Hindi,      &Croatian,   &Hungarian, &Indonesian, &Italian, &Japanese, &Korean,
          &Dutch,   &Polish,  &Portuguese, &Russian,    &Slovak,    &Albanian,   &Serbian, &Swedish,  &Swahili,
          &Tamil,   &Thai,    &Turkish,    &Vietnamese, &Chinese,   &Arabic};
}

// Compares exactly, case included; null when no record has the name.
const Locale* Locale::WithName(std::string_view name) {
  for (const Locale* locale : AllLocales()) {
    if (locale->Name() == name) {
      return locale;
    }
  }
  return nullptr;
}

std::string Locale::Informations() const {
  return std::string(name_) + " : " + std::string(languageCode_) + " : " + std::string(country_);
}

// Dereferences without a check, which holds because each of the 33 language names has a record
// above. A value outside the enum throws in LanguageName before the lookup.
const Locale& LanguageExtensions::ToLocale(Language language) { return *Locale::WithName(LanguageName(language)); }

std::string_view LanguageExtensions::Code(Language language) { return ToLocale(language).LanguageCode(); }

}  // namespace CorbelEngine::Localization
