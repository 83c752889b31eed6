/*
 * Flattens a one-level JSON object into a map of strings.
 */
#include "services/account/flat_json.h"

#include <nlohmann/json.hpp>

namespace Kestrune::ToolBox::Accounts {

std::optional<std::map<std::string, std::string>> ReadFlatJson(std::string_view aText) {
  // Unparsable text gives a discarded value instead of an exception, and that is not an object
  // either.
  const nlohmann::json parsed = nlohmann::json::parse(aText, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  std::map<std::string, std::string> members;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_structured()) return std::nullopt;
    // A null member is left out, as if absent.
    if (value.is_null()) continue;
    // dump() would put quotes round a string, so strings are taken directly.
    members[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return members;
}

}  // namespace Kestrune::ToolBox::Accounts
