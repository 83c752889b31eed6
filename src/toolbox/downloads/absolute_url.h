#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Common::Utilities {

// The normalised form of an absolute http or https address; nothing for any other text.
std::optional<std::string> AbsoluteHttpUrl(std::string_view url);

}  // namespace Kestrune::ToolBox::Common::Utilities
