/*
 * Turns the settings record into JSON text and back, and fills in the language defaults when they
 * are asked for. Reading starts from a default record, and each Take replaces one field only if
 * its key exists with a matching type, so a bad entry costs that field alone. The keys in toJSON
 * and FromJSON must stay identical, or a saved value is silently ignored on the next load.
 */
#include "app/settings/settings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// As a plain function this overload wins over the Integer template for a bool field; the string
// one does likewise.
void Take(const Json& record, const char* key, bool& field) {
  auto found = record.find(key);
  if (found != record.end() && found->is_boolean()) field = found->get<bool>();
}

void Take(const Json& record, const char* key, std::string& field) {
  auto found = record.find(key);
  if (found != record.end() && found->is_string()) field = found->get<std::string>();
}

// A number that does not fit the field keeps the field's default rather than wrapping into another value.
template <class Integer>
void Take(const Json& record, const char* key, Integer& field) {
  auto found = record.find(key);
  if (found == record.end() || !found->is_number_integer()) return;
  if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) return;
  const auto value = found->get<std::int64_t>();
  // For the 16-bit _tokenType a stored 40000 exceeds 32767, so the field keeps its default of 1.
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return;
  field = static_cast<Integer>(value);
}

}  // namespace

std::string Settings::LanguageCode() const {
  return _languageCode.empty() ? std::string(kDefaultLanguageCode) : _languageCode;
}

std::string Settings::LanguageDataURL() const {
  if (!_languageDataURL.empty()) return _languageDataURL;
  return Kestrune::Tumbleyard::JoinUrl(Kestrune::GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(),
                                       kDefaultLanguagePath);
}

std::string Settings::toJSON() const {
  const Json record = {{"_sounds", _sounds},
                       {"_vibration", _vibration},
                       {"_notifications", _notifications},
                       {"_languageCode", _languageCode},
                       {"_languageDataURL", _languageDataURL},
                       {"_themeID", _themeID},
                       {"_tokenType", _tokenType}};
  // The replace handler swaps invalid UTF-8 for U+FFFD, where the default handler would throw.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Settings> Settings::FromJSON(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so ends in
  // nullopt as well.
  const Json record = Json::parse(json, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  Settings settings;
  Take(record, "_sounds", settings._sounds);
  Take(record, "_vibration", settings._vibration);
  Take(record, "_notifications", settings._notifications);
  Take(record, "_languageCode", settings._languageCode);
  Take(record, "_languageDataURL", settings._languageDataURL);
  Take(record, "_themeID", settings._themeID);
  Take(record, "_tokenType", settings._tokenType);
  return settings;
}

}  // namespace app
