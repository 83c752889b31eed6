#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/localization/language.h"

namespace CorbelEngine::Localization {

// A language's locale record. Exactly 33 exist, one per language, shared: every lookup hands out these
// same objects, so two locales of one language are one object.
class Locale {
 public:
  constexpr Locale(std::string_view name, std::string_view language, std::string_view country)
      : name_(name), languageCode_(language), country_(country) {}
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  ~Locale() = default;

  std::string_view Name() const { return name_; }
  std::string_view LanguageCode() const { return languageCode_; }
  std::string_view Country() const { return country_; }
  std::string Informations() const;
  std::string ToString() const { return std::string(name_); }

  // The 33, ordered by code with Arabic last; that order decides which locale a code maps to.
  static std::vector<const Locale*> AllLocales();
  static const Locale* WithName(std::string_view name);

  static const Locale Bengali, Bosnian, Catalan, Czech, Welsh, Danish, German, English, Spanish, Finnish, French, Hindi,
      Croatian, Hungarian, Indonesian, Italian, Japanese, Korean, Dutch, Polish, Portuguese, Russian, Slovak, Albanian,
      Serbian, Swedish, Swahili, Tamil, Thai, Turkish, Vietnamese, Chinese, Arabic;

 private:
  std::string_view name_;
  std::string_view languageCode_;
  std::string_view country_;
};

namespace LanguageExtensions {
const Locale& ToLocale(Language language);
std::string_view Code(Language language);
}  // namespace LanguageExtensions

}  // namespace CorbelEngine::Localization
