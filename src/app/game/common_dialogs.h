#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace app {

// The app-wide error and request dialogs. They may come up during a match too, so none is held back
// for the lobby; one raised while another shows waits its turn.
class CommonDialogs {
 public:
  // Texts are localization keys; an empty green key leaves that button off.
  static void Show(std::string_view titleKey, std::string message, std::string_view redKey, std::function<void()> red,
                   std::string_view greenKey, std::function<void()> green, bool redDefault = true,
                   bool lobbyOnly = false);

  static void showGeneticErrorMessage(std::string_view a_strErrorKey);
  static void ShowNetworkError(std::string_view a_strErrorKey);
  static void ShowIAPFailError();
  static void ShowBoosterAlreadyActiveDialog(std::string_view a_strTimeRemaining);
  // A table the player cannot pay for; the green button leads to the shop.
  static void ShowInsufficientCoinsMessage(std::int64_t a_lRequiredCoins, std::function<void()> openShop);
  static void ShowFBLoginDialog(std::function<void()> performSocialSignIn);
};

}  // namespace app
