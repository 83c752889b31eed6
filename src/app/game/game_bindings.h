/*
 * Declares one object that answers for three shell interfaces at once: the start-up, the language
 * downloads and the sign-in. Those flows call the overrides through the interfaces, so they need
 * neither the screens nor the game's own header. The object keeps no state between calls beyond a
 * reference to the game it was built with, so that game has to outlive it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/languages/language_shell.h"
#include "app/signin/sign_in_shell.h"
#include "app/startup/startup_shell.h"

namespace app {

// Forward declarations are enough, as the class below holds a reference to one and returns a
// pointer to the other.
class Game;
class LoadingUI;

// Where the topics of the application controller meet the screens, the sound and the services.
class GameBindings final : public StartupShell, public LanguageShell, public SignInShell {
 public:
  // Only binds the reference and calls nothing on the game.
  explicit GameBindings(Game& game) : _game(game) {}

  // The start-up.
  bool HasStoredLoginType() override;
  bool LoadStoredSettings() override;
  int ThemeID() override;
  bool SoundsOn() override;
  void SetBackgrounds(int themeId) override;
  void DownloadSettingsLanguage(std::function<void(bool)> done) override;
  void SetLoadingProgress(double value) override;
  void SetLoadingTarget(double value) override;
  void SetLoadingLabel(std::string_view key) override;
  void StartLobbyMusic() override;
  void ShowDialog(StartupDialog dialog) override;
  void After(double seconds, std::function<void()> action) override;
  std::string RunningVersion() override;
  void OpenStorePage() override;
  void Quit() override;
  void DoAutoLogin() override;

  // Language downloads.
  void SetLanguageProgress(double fraction) override;
  void HideConnectingOverlay() override;
  void ShowNetworkError(std::string_view errorKey) override;

  // The sign-in.
  void ShowLoginScreen() override;
  void HideLoginScreen() override;
  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;
  void HideSocialEntryScreens() override;
  void ShowErrorMessage(std::string_view key) override;
  void ShowGamesAppMissing(std::function<void()> install) override;
  void OpenURL(std::string_view url) override;
  std::string LanguageCode() override;
  void PrepareLobby() override;
  void CompleteLobby() override;
  void ShowRatingDialog() override;
  void OfferSignInBonus() override;

 private:
  // Static, so it finds the loading screen without going through the game reference.
  static LoadingUI* Loading();

  Game& _game;
};

}  // namespace app
