#pragma once

#include <string>

namespace tour {

class TourDevice;

// Makes a language the device's stored choice, as the settings screen leaves it: its code and the
// address of its file, as the configuration that the server hands out lists them. The game reads it
// when it next starts. False, with the reason, for a code the configuration does not list.
bool StoreLanguage(TourDevice& device, const std::string& code, std::string& error);

// Whether the running game took the stored language: its settings hold the code and the
// localization speaks that language.
bool GameSpeaks(TourDevice& device, const std::string& code);

}  // namespace tour
