/*
 * Writes the settings record whole, as JSON, under one fixed section and key of the local store,
 * and replaces it whole on a load that reads well.
 */
#include "app/settings/game_settings.h"

#include <string>

#include "toolbox/logging/log.h"
#include "toolbox/storage/storage_manager.h"

namespace app {

namespace {
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Storage::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;
}  // namespace

void GameSettings::SaveSettings() const {
  const std::string json = _settings.toJSON();
  // A failed write is only logged: the live record keeps its new values and the caller is not
  // told.
  if (StorageManager::Local().set(SETTINGS_SECTION, SETTINGS_DATA, json) != ReturnCode::OK) {
    Log::Error("SETTINGS: Could not be saved =>\n{0}", json);
    return;
  }
  Log::Debug("SETTINGS: Saved =>\n{0}", json);
}

bool GameSettings::LoadStoredSettings() {
  std::string stored;
  // Any code but OK counts as no record. What is saved then is the live record as it stands, not a
  // freshly built default one.
  if (StorageManager::Local().get(SETTINGS_SECTION, SETTINGS_DATA, stored) != ReturnCode::OK) {
    SaveSettings();
    return false;
  }
  auto read = Settings::FromJSON(stored);
  if (!read) {
    // A damaged record cannot be mended; the defaults replace it rather than failing every start.
    Log::Warning("SETTINGS: Stored record is unreadable, using the defaults => {0}", stored);
    _settings = Settings();
    SaveSettings();
    return false;
  }
  _settings = std::move(*read);
  Log::Debug("SETTINGS: Loaded =>\n{0}", _settings.toJSON());
  return true;
}

}  // namespace app
