#pragma once

#include <string_view>

namespace app {

// What a language download shows of itself: the loading bar while the game starts, the connecting
// overlay and an error afterwards.
class LanguageShell {
 public:
  virtual ~LanguageShell() = default;
  virtual void SetLanguageProgress(double fraction) = 0;
  virtual void HideConnectingOverlay() = 0;
  virtual void ShowNetworkError(std::string_view errorKey) = 0;
};

}  // namespace app
