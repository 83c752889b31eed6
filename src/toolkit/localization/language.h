/*
 * Defines the languages and, in a parallel table, their names. An enumerator's value is its index
 * in that table, which is how LanguageName and ParseLanguage convert without a switch.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/field_codec.h"

namespace CorbelEngine::Localization {

// Values run from 0 without gaps, so a new member needs its name at the same position in EnumNames
// below: Korean is 5 and names[5] is "Korean".
enum class Language : std::int32_t {
  English,
  French,
  Spanish,
  Italian,
  German,
  Korean,
  Chinese,
  Japanese,
  Russian,
  Portuguese,
  Polish,
  Bengali,
  Bosnian,
  Catalan,
  Czech,
  Welsh,
  Danish,
  Finnish,
  Hindi,
  Croatian,
  Hungarian,
  Indonesian,
  Dutch,
  Slovak,
  Albanian,
  Serbian,
  Swedish,
  Swahili,
  Tamil,
  Thai,
  Turkish,
  Vietnamese,
  Arabic,
};

// The member's name; it names the locale, the stored language preference and the flag resource.
std::string_view LanguageName(Language language);
// The member of exactly that name (case-sensitive).
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace CorbelEngine::Localization

template <>
struct engine::EnumNames<CorbelEngine::Localization::Language> {
  // Each spelling must also match the Name() of a Locale, since ToLocale looks the record up by
  // this text.
  static constexpr std::array<std::string_view, 33> names = {
      "English",    "French",   "Spanish",   "Italian",    "German",     "Korean", "Chinese",  "Japanese", "Russian",
      "Portuguese", "Polish",   "Bengali",   "Bosnian",    "Catalan",    "Czech",  "Welsh",    "Danish",   "Finnish",
      "Hindi",      "Croatian", "Hungarian", "Indonesian", "Dutch",      "Slovak", "Albanian", "Serbian",  "Swedish",
      "Swahili",    "Tamil",    "Thai",      "Turkish",    "Vietnamese", "Arabic"};
};
