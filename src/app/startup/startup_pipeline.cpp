/*
 * Runs the start-up as a chain of callbacks: stored settings, their language, the remote
 * configuration, the maintenance and version checks, then automatic login. Each step starts the
 * next from its completion handler, and a failed download stops the chain at a dialog whose retry
 * re-enters the same step after a delay. The two share fields, set once in Start, place both
 * downloads on one loading bar. Timer and download callbacks hold a weak reference to _alive, so
 * they do nothing once the pipeline is gone.
 */
#include "app/startup/startup_pipeline.h"

#include <utility>

#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::GameConfig;

}  // namespace

// Wraps a step for later use. _alive is owned by the pipeline alone and holds its address, so a
// failed lock means the pipeline was destroyed and the step must not run.
std::function<void()> StartupPipeline::Guarded(void (StartupPipeline::*step)()) {
  return [alive = std::weak_ptr<StartupPipeline*>(_alive), step] {
    if (auto owner = alive.lock()) ((*owner)->*step)();
  };
}

void StartupPipeline::Start() {
  // Both steps get the same share. With a stored login type they fill 0.33 each and leave the bar
  // at 0.66 when login begins; without one they take 0.5 each and fill it.
  const double share = _shell.HasStoredLoginType() ? LOADING_PROGRESS_SPLIT_DEFAULT_SETTINGS
                                                   : LOADING_PROGRESS_SPLIT_DEFAULT_NO_AUTO_LOGIN;
  _LoadingProgressSpitSettings = share;
  _LoadingProgressSpitConfig = share;
  LoadSettings([alive = std::weak_ptr<StartupPipeline*>(_alive)](bool ok) {
    if (auto owner = alive.lock()) (*owner)->_onGameSettingsLoaded(ok);
  });
}

void StartupPipeline::LoadSettings(std::function<void(bool)> aOnGameSettingsLoaded) {
  // The theme is asked for only after the stored settings have been made live, as it is read from
  // them. A theme of zero or less leaves the backgrounds alone.
  if (_shell.LoadStoredSettings() && _shell.ThemeID() > 0) _shell.SetBackgrounds(_shell.ThemeID());
  _shell.DownloadSettingsLanguage(std::move(aOnGameSettingsLoaded));
}

void StartupPipeline::_onGameSettingsLoaded(bool aSuccess) {
  if (!aSuccess) {
    ShowConnectionError([this] {
      _shell.SetLoadingProgress(0);
      _waitAndStartLoadingSettings();
    });
    return;
  }
  _shell.SetLoadingTarget(_LoadingProgressSpitSettings);
  _shell.SetLoadingLabel("loading_config");
  if (_shell.SoundsOn()) _shell.StartLobbyMusic();
  _loadConfig();
}

void StartupPipeline::_waitAndStartLoadingSettings() {
  // The reference is checked twice, when the delay ends and again when the download answers, since
  // the pipeline may go away during either wait.
  _shell.After(kRetryDelay, [alive = std::weak_ptr<StartupPipeline*>(_alive)] {
    auto owner = alive.lock();
    if (!owner) return;
    (*owner)->LoadSettings([alive](bool ok) {
      if (auto again = alive.lock()) (*again)->_onGameSettingsLoaded(ok);
    });
  });
}

void StartupPipeline::_loadConfig() {
  std::weak_ptr<StartupPipeline*> alive = _alive;
  GameConfig::load(
      [alive](bool ok) {
        if (auto owner = alive.lock()) (*owner)->_onGameConfigLoaded(ok);
      },
      [alive](std::int64_t current, std::int64_t total) {
        if (auto owner = alive.lock()) (*owner)->_onGameConfigProgress(current, total);
      });
}

void StartupPipeline::_waitAndStartLoadingConfig() {
  _shell.After(kRetryDelay, Guarded(&StartupPipeline::_loadConfig));
}

void StartupPipeline::_onGameConfigProgress(std::int64_t aCurrent, std::int64_t aTotal) {
  // A total of zero or less counts as no progress, which avoids a division by zero.
  const double fraction = aTotal > 0 ? static_cast<double>(aCurrent) / static_cast<double>(aTotal) : 0.0;
  // The configuration's part begins where the settings' part ends: with shares of 0.33, a
  // half-finished download aims at 0.33 + 0.33 * 0.5 = 0.495.
  _shell.SetLoadingTarget(_LoadingProgressSpitSettings + _LoadingProgressSpitConfig * fraction);
}

void StartupPipeline::_onGameConfigLoaded(bool aSuccess) {
  if (!aSuccess) {
    ShowConnectionError([this] {
      _shell.SetLoadingTarget(_LoadingProgressSpitSettings);
      _waitAndStartLoadingConfig();
    });
    return;
  }
  // Maintenance is tested before the version, so an outdated game is told of the maintenance and
  // not sent to the store.
  if (GameConfig::Config()->Generals.IsMaintananceMode) {
    _shell.ShowDialog({"maintenance_title", "maintenance", "OK", [this] { _shell.Quit(); }, "", {}});
    return;
  }
  const ApplicationValidity validity = IsApplicationValid();
  if (validity != ApplicationValidity::Valid) {
    Log::Warning("Application was not valid, validity: {0}", ApplicationValidityName(validity));
    onClientVersionMismatch(validity);
    return;
  }
  _shell.SetLoadingTarget(_LoadingProgressSpitSettings + _LoadingProgressSpitConfig);
  _shell.DoAutoLogin();
}

ApplicationValidity StartupPipeline::IsApplicationValid() {
  return app::IsApplicationValid(GameConfig::Config()->Generals.AppVersion, _shell.RunningVersion());
}

void StartupPipeline::onClientVersionMismatch(ApplicationValidity /*a_Validity*/) {
  _shell.ShowDialog({"ERROR",
                     "err_app_old_version",
                     "OK",
                     [this] {
                       _shell.OpenStorePage();
                       _shell.Quit();
                     },
                     "",
                     {}});
}

void StartupPipeline::ShowConnectionError(std::function<void()> retry) {
  _shell.ShowDialog({"CONNECTION_ERROR", "err_generic", "QUIT", [this] { _shell.Quit(); }, "RETRY", std::move(retry)});
}

}  // namespace app
