#pragma once

#include <string>

namespace wire::config {

// The remote configuration names the phone platform's changes as a JSON text inside it. The game and
// the server must read the same values, so both merge it the same way: objects in both merge member
// by member; an array is appended to the array of that name; a null changes nothing; anything else
// replaces or adds.
inline constexpr const char* kPlatformOverrideKey = "androidOverride";

template <class Json>
void MergeConfigOverride(Json& base, const Json& override) {
  for (const auto& [key, value] : override.items()) {
    if (value.is_null()) continue;
    auto found = base.find(key);
    if (found != base.end() && found->is_object() && value.is_object()) {
      MergeConfigOverride(*found, value);
    } else if (found != base.end() && found->is_array() && value.is_array()) {
      found->insert(found->end(), value.begin(), value.end());
    } else {
      base[key] = value;
    }
  }
}

// Merges the platform's override into the configuration; false, with the configuration untouched,
// when the override is there but is no JSON object.
template <class Json>
bool ApplyPlatformOverride(Json& config) {
  const auto found = config.find(kPlatformOverrideKey);
  if (found == config.end() || !found->is_string() || found->template get<std::string>().empty()) return true;
  const Json override = Json::parse(found->template get<std::string>(), nullptr, false);
  if (!override.is_object()) return false;
  MergeConfigOverride(config, override);
  return true;
}

}  // namespace wire::config
