#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Accounts {

// A JSON object whose members are all scalars, each as text (a text member as it stands, a number
// or truth value as written); nothing when the text is not such an object.
std::optional<std::map<std::string, std::string>> ReadFlatJson(std::string_view aText);

}  // namespace Kestrune::ToolBox::Accounts
