/*
 * Downloads the configuration and keeps the latest one that could be read. GameConfig::load
 * records the callback and starts the download; OnDownloaded parses the body and stores the
 * result, and both success and failure finish in EndLoad. ConfigState, held by the current
 * Runtime, is shared by these steps.
 */
#include "engine/core/runtime.h"
#include "toolbox/config/game_config_json.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"
#include "toolbox/downloads/download_manager.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

namespace {

using ToolBox::Common::Utilities::Download;
using ToolBox::Common::Utilities::DownloadManager;
using ToolBox::Common::Utilities::Logger::Log;

// _config is null until a load succeeds. A non-empty _callbackLoadConfig is the mark of a load in
// progress.
struct ConfigState {
  std::shared_ptr<GameConfig> _config;
  std::function<void(bool)> _callbackLoadConfig;
};

ConfigState& State() { return engine::Runtime::Current().Local<ConfigState>(); }

// Clears the load in progress before reporting, so the callback may start the next one.
void EndLoad(bool success) {
  auto callback = std::exchange(State()._callbackLoadConfig, nullptr);
  if (callback) callback(success);
}

std::shared_ptr<GameConfig> ReadWithOverride(const std::string& body) {
  std::string error;
  auto config = ReadGameConfigText(body, &error);
  if (!config) Log::Error("GameConfig::LoadGameConfig config is unreadable => {0}", error);
  return config;
}

void OnDownloaded(const std::shared_ptr<Download>& download) {
  std::string body = download->AsString();
  Log::Info("GameConfig Config downloaded success {0}ms => {1} => {2} bytes\n{3}", download->TimeTakenMS(),
            download->URL(), body.size(), body);
  auto config = ReadWithOverride(body);
  bool loaded = config != nullptr;
  // A failed read leaves the previous configuration in place. The new one is stored before
  // EndLoad, so the callback already sees it through Config().
  if (loaded) State()._config = std::move(config);
  EndLoad(loaded);
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::Config() { return State()._config; }

void GameConfig::load(std::function<void(bool)> aCallback,
                      std::function<void(std::int64_t, std::int64_t)> aCallbackProgress) {
  ConfigState& state = State();
  // A call during a running load is logged and dropped; its callbacks are not kept.
  if (state._callbackLoadConfig) {
    Log::Error("GameConfig::LoadGameConfig config loading already in progress");
    return;
  }
  // An empty callback is replaced by one that does nothing, because an empty _callbackLoadConfig
  // would mean that no load is running.
  state._callbackLoadConfig = aCallback ? std::move(aCallback) : [](bool) {};
  std::string address = JoinUrl(GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(), "config.json");
  DownloadManager::get(
      address, Download::Priority::Highest, "config", OnDownloaded,
      [](const std::shared_ptr<Download>&, const std::string&) { EndLoad(false); },
      [progress = std::move(aCallbackProgress)](const std::shared_ptr<Download>&, std::int64_t current,
                                                std::int64_t total) {
        if (progress) progress(current, total);
      });
}

}  // namespace Kestrune::Tumbleyard
