#pragma once

#include <string_view>

#include "app/settings/settings.h"

namespace app {

// The live settings record and its place in the local store. One record lives for the whole run; a
// load replaces it with the stored one.
class GameSettings {
 public:
  static constexpr std::string_view SETTINGS_SECTION = "settings";
  static constexpr std::string_view SETTINGS_DATA = "data";

  Settings& SettingsData() { return _settings; }
  const Settings& SettingsData() const { return _settings; }

  // Stores the whole record at once.
  void SaveSettings() const;
  // Makes the stored record the live one. Without a readable stored record the defaults stay and are
  // saved at once, so that the first run leaves a record behind. True when a stored record was read.
  bool LoadStoredSettings();

 private:
  Settings _settings;
};

}  // namespace app
