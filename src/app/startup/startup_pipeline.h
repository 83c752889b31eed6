#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/startup/startup_shell.h"
#include "app/startup/version_gate.h"

namespace app {

// From the services being up to the hand-off to sign-in: the settings with their language, the remote
// configuration, then the maintenance and version gates. Each failed step offers a retry, one second
// later, as often as the player asks.
class StartupPipeline {
 public:
  static constexpr double LOADING_PROGRESS_SPLIT_DEFAULT_NO_AUTO_LOGIN = 0.5;
  static constexpr double LOADING_PROGRESS_SPLIT_DEFAULT_SETTINGS = 0.33;
  static constexpr double LOADING_PROGRESS_SPLIT_DEFAULT_GAME_CONFIG = 0.33;
  static constexpr double kRetryDelay = 1.0;

  explicit StartupPipeline(StartupShell& shell) : _shell(shell) {}

  // Chooses the loading-bar shares and starts the settings step; returns once the language is queued.
  void Start();
  void LoadSettings(std::function<void(bool)> aOnGameSettingsLoaded);
  ApplicationValidity IsApplicationValid();

  double SettingsShare() const { return _LoadingProgressSpitSettings; }
  double ConfigShare() const { return _LoadingProgressSpitConfig; }

 private:
  void _onGameSettingsLoaded(bool aSuccess);
  void _waitAndStartLoadingSettings();
  void _loadConfig();
  void _waitAndStartLoadingConfig();
  void _onGameConfigProgress(std::int64_t aCurrent, std::int64_t aTotal);
  void _onGameConfigLoaded(bool aSuccess);
  void onClientVersionMismatch(ApplicationValidity a_Validity);
  void ShowConnectionError(std::function<void()> retry);
  std::function<void()> Guarded(void (StartupPipeline::*step)());

  StartupShell& _shell;
  double _LoadingProgressSpitSettings = 0;
  double _LoadingProgressSpitConfig = 0;
  std::shared_ptr<StartupPipeline*> _alive = std::make_shared<StartupPipeline*>(this);
};

}  // namespace app
