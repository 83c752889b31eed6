#pragma once

#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Photon {

// The realtime service's settings for this game's clients.
struct Constants {
  static constexpr std::string_view AppId = "3f5a0c71-e2d9-47b0-8c1e-5a93d0b6f48c";
  static constexpr std::string_view AppVersion = "1.2";
  static constexpr std::string_view PropertyAvatar = "pic";
  // On the content host named by the game profile.
  static std::string DefaultAvatar();
};

}  // namespace Kestrune::ToolBox::Photon
