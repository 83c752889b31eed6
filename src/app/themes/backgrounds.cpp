/*
 * Builds a background's address from the current profile's base address, read anew on each call.
 * The theme number is appended unpadded; the zeros belong to the prefix.
 */
#include "app/themes/backgrounds.h"

#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"

namespace app {

std::string Backgrounds::_getBGURL(std::string_view a_strBGPrefix, int a_iThemeID) {
  const std::string file = std::string(kBGContentPrefix) + std::string(a_strBGPrefix) + std::to_string(a_iThemeID) +
                           std::string(kBGFileTypeSuffix);
  return Kestrune::Tumbleyard::JoinUrl(Kestrune::GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(), file);
}

}  // namespace app
