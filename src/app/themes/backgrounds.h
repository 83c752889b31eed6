#pragma once

#include <string>
#include <string_view>

namespace app {

// Themed background pictures on the content server, one per screen kind and theme number.
struct Backgrounds {
  static constexpr std::string_view kMainMenuBGPrefix = "MainMenu-00";
  static constexpr std::string_view kLoginBGPrefix = "Login-00";
  static constexpr std::string_view kLoadingBGPrefix = "Loading-00";
  static constexpr std::string_view kCommonBGPrefix = "Common-00";
  static constexpr std::string_view kBGContentPrefix = "bg-images/";
  static constexpr std::string_view kBGFileTypeSuffix = ".png";

  // Theme 3 with "Login-00" is bg-images/Login-003.png under the content address; theme 12 gives
  // Login-0012.png.
  static std::string _getBGURL(std::string_view a_strBGPrefix, int a_iThemeID);
};

}  // namespace app
