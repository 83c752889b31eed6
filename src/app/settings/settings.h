#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The player's choices on this device, kept as one JSON text. Every field is written under its own
// name, so a stored record stays readable when fields are added.
class Settings {
 public:
  static constexpr std::string_view kDefaultLanguageCode = "en-US";
  static constexpr std::string_view kDefaultLanguagePath = "locale/en-US.lang";

  bool Sounds() const { return _sounds; }
  void SetSounds(bool on) { _sounds = on; }
  bool Vibration() const { return _vibration; }
  void SetVibration(bool on) { _vibration = on; }
  bool Notifications() const { return _notifications; }
  void SetNotifications(bool on) { _notifications = on; }
  // The default language while none is stored.
  std::string LanguageCode() const;
  void SetLanguageCode(std::string code) { _languageCode = std::move(code); }
  // The default language's file on the content server while none is stored.
  std::string LanguageDataURL() const;
  void SetLanguageDataURL(std::string url) { _languageDataURL = std::move(url); }
  std::int32_t ThemeID() const { return _themeID; }
  void SetThemeID(std::int32_t theme) { _themeID = theme; }
  std::int16_t TokenType() const { return _tokenType; }
  void SetTokenType(std::int16_t type) { _tokenType = type; }

  std::string toJSON() const;
  std::string ToString() const { return toJSON(); }
  // The defaults, overridden by every field the text holds with a fitting value; nothing when the text
  // is no JSON object.
  static std::optional<Settings> FromJSON(std::string_view json);

 private:
  bool _sounds = true;
  bool _vibration = true;
  bool _notifications = true;
  std::string _languageCode{kDefaultLanguageCode};
  std::string _languageDataURL;
  std::int32_t _themeID = 0;
  std::int16_t _tokenType = 1;
};

}  // namespace app
