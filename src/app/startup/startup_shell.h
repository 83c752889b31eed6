#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

// A dialog of the start-up: texts by localization key, an empty green key leaves that button off.
struct StartupDialog {
  std::string titleKey;
  std::string messageKey;
  std::string redKey;
  std::function<void()> red;
  std::string greenKey;
  std::function<void()> green;
};

// What the start-up needs of the application around it.
class StartupShell {
 public:
  virtual ~StartupShell() = default;

  virtual bool HasStoredLoginType() = 0;
  // Makes the stored settings the live ones, or saves the defaults when none are stored; true when
  // a stored record was read.
  virtual bool LoadStoredSettings() = 0;
  virtual int ThemeID() = 0;
  virtual bool SoundsOn() = 0;
  virtual void SetBackgrounds(int themeId) = 0;
  // Downloads the live settings' language and makes it current; the loading bar shows its progress.
  virtual void DownloadSettingsLanguage(std::function<void(bool)> done) = 0;

  virtual void SetLoadingProgress(double value) = 0;
  virtual void SetLoadingTarget(double value) = 0;
  virtual void SetLoadingLabel(std::string_view key) = 0;
  virtual void StartLobbyMusic() = 0;
  virtual void ShowDialog(StartupDialog dialog) = 0;
  // Runs the action after this many seconds of game time.
  virtual void After(double seconds, std::function<void()> action) = 0;
  virtual std::string RunningVersion() = 0;
  virtual void OpenStorePage() = 0;
  virtual void Quit() = 0;
  virtual void DoAutoLogin() = 0;
};

}  // namespace app
