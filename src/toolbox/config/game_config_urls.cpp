/*
 * Gives out the configuration's addresses, joined with the profile's base address on first use.
 * The accessors pass a stored path and its flag to Completed, which rewrites the path in place.
 */
#include "toolbox/config/game_config.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"

namespace Kestrune::Tumbleyard {

namespace {

const std::string& ContentBase() { return GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(); }

// The flag keeps the join from happening twice: with base "b", "a.png" becomes "b/a.png", and a
// second join would make it "b/b/a.png". The base in force at the first call is the one that
// stays.
const std::string& Completed(std::string& path, bool& generated) {
  if (!generated) {
    path = JoinUrl(ContentBase(), path);
    generated = true;
  }
  return path;
}

const std::vector<std::string>& Completed(std::vector<std::string>& paths, bool& generated) {
  if (!generated) {
    for (auto& path : paths) path = JoinUrl(ContentBase(), path);
    generated = true;
  }
  return paths;
}

}  // namespace

const std::string& GameConfig::Locale::DataURL() { return Completed(_dataURL, _bDataURLGenerated); }

const std::string& GameConfig::Locale::FlagURL() { return Completed(_flagURL, _bFalgURLGenerated); }

const std::string& GameConfig::General::PrivacyLink() { return Completed(_privacyLink, _bPrivacyLinkURLGenerated); }

// Compares codes exactly, case included, and gives the first match or null. The pointer leads into
// Languages, so changing that list can invalidate it.
GameConfig::Locale* GameConfig::General::getLocale(std::string_view code) {
  for (auto& locale : Languages) {
    if (locale.Code == code) return &locale;
  }
  return nullptr;
}

const std::vector<std::string>& GameConfig::SlotData::ChipsIcons() {
  return Completed(_chipsIcons, _bChipsIconsURLGenerated);
}

const std::vector<std::string>& GameConfig::Avatars() { return Completed(_avatars, _bAvatarURLGenerated); }

}  // namespace Kestrune::Tumbleyard
