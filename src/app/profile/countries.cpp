/*
 * Loads a JSON object of country codes and names into a list that keeps the order of the resource,
 * and answers lookups from it. Codes are lowered both when stored and when searched, so callers
 * may pass either case. A flag is computed from the letters of the code and needs no picture, but
 * only a code in the table gets one.
 */
#include "app/profile/countries.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "toolbox/logging/log.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which bytes above 127 can be.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// U+1F1E6 and on, one per letter a to z, as UTF-8.
void AppendRegionalIndicator(std::string& out, char letter) {
  // For 'd' this is 0x1F1E6 + 3 = 0x1F1E9, written below as F0 9F 87 A9. Only a to z may come in;
  // another character would give a different symbol.
  const unsigned codePoint = 0x1F1E6u + static_cast<unsigned>(letter - 'a');
  out += static_cast<char>(0xF0);
  out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
  out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

}  // namespace

bool Countries::LoadCountryData() {
  std::string reason;
  auto text = engine::Runtime::Current().Local<engine::Resources>().Text(kResourceName, &reason);
  if (!text) {
    Log::Error("GAME: LoadCountryData: {0}", reason);
    return false;
  }
  return LoadFromJson(*text);
}

bool Countries::LoadFromJson(std::string_view json) {
  // Emptied before parsing, so text that cannot be used leaves no countries from an earlier load.
  _countries.clear();
  // With exceptions off, malformed text yields a discarded value, which then fails the object
  // test. The ordered type keeps the entries as written instead of sorting them by code.
  const auto document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!document.is_object()) {
    Log::Error("GAME: LoadCountryData: The country table is no JSON object");
    return false;
  }
  for (const auto& [code, name] : document.items()) {
    // One entry with a wrong type is passed over and does not fail the load.
    if (!name.is_string()) continue;
    _countries.emplace_back(Lower(code), name.get<std::string>());
  }
  Log::Info("GAME: LoadCountryData: Loaded {0} Countries", _countries.size());
  return true;
}

const std::string* Countries::Find(std::string_view code) const {
  const std::string lower = Lower(code);
  auto found = std::ranges::find(_countries, lower, &std::pair<std::string, std::string>::first);
  // The pointer leads into the table and holds only until the next load.
  return found == _countries.end() ? nullptr : &found->second;
}

bool Countries::Knows(std::string_view code) const { return Find(code) != nullptr; }

std::string Countries::CountryName(std::string_view code) const {
  const std::string* name = Find(code);
  return name != nullptr ? *name : Upper(code);
}

std::string Countries::getCountryFlagFromCode(std::string_view code) const {
  const std::string lower = Lower(code);
  // The letter test protects the arithmetic on letters below, since the table itself accepts keys
  // of any length.
  const bool twoLetters = lower.size() == 2 && std::ranges::all_of(lower, [](char c) { return c >= 'a' && c <= 'z'; });
  if (!twoLetters || !Knows(lower)) return std::string(kNeutralFlag);
  std::string flag;
  for (char letter : lower) AppendRegionalIndicator(flag, letter);
  return flag;
}

}  // namespace app
