#pragma once

#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Common::Utilities {

// The platform the game presents itself as: it was made for phones, and its remote configuration
// and servers speak of this platform.
inline constexpr std::string_view kPlatformName = "Android";

// The operating system as uname describes it: name, release and machine.
std::string OperatingSystemDescription();

}  // namespace Kestrune::ToolBox::Common::Utilities
