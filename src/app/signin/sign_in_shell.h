#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

// What the sign-in shows and hands on: the login and loading screens, its dialog, and the lobby
// set-up around the counters it keeps itself.
class SignInShell {
 public:
  virtual ~SignInShell() = default;

  virtual void ShowLoginScreen() = 0;
  virtual void HideLoginScreen() = 0;
  // The loading screen: 0 and 1 put the bar there at once.
  virtual void SetLoadingProgress(double value) = 0;
  virtual void SetLoadingTarget(double value) = 0;
  virtual void SetLoadingLabel(std::string_view key) = 0;
  virtual void ShowLoadingScreen() = 0;
  virtual void HideLoadingScreen() = 0;
  virtual void HideSocialEntryScreens() = 0;  // settings, lobby and friends

  virtual void ShowErrorMessage(std::string_view key) = 0;
  // The games app is missing: a dialog whose red "install" button runs `install`.
  virtual void ShowGamesAppMissing(std::function<void()> install) = 0;
  virtual void OpenURL(std::string_view url) = 0;
  virtual std::string LanguageCode() = 0;

  // Store catalogue, lobby header, level and balances: before the counters.
  virtual void PrepareLobby() = 0;
  // Push tags and id, deep-link identity, friends, ad id and pending notifications.
  virtual void CompleteLobby() = 0;
  virtual void ShowRatingDialog() = 0;
  // Asked for last, after a rating prompt.
  virtual void OfferSignInBonus() = 0;
};

}  // namespace app
