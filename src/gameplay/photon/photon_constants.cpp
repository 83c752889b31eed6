/*
 * Builds the default avatar's address from the current profile's base URL on each call, so it
 * follows a change of profile.
 */
#include "gameplay/photon/photon_constants.h"

#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"

namespace Kestrune::ToolBox::Photon {

std::string Constants::DefaultAvatar() {
  return Tumbleyard::JoinUrl(GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(),
                             "content/ludo/avatars/default.png");
}

}  // namespace Kestrune::ToolBox::Photon
