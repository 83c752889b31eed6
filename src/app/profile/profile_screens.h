#pragma once

#include <string>
#include <string_view>

#include "services/account/player.h"

namespace app {

class Game;

// The profile screens of the application controller: opening a profile (the player's own, a
// friend's, anyone's by id, a computer seat's made-up one), renaming, a new avatar, and the medal
// celebrated when a match has changed it.
class ProfileScreens {
 public:
  using Player = Kestrune::ToolBox::Accounts::Player;

  explicit ProfileScreens(Game& game) : _game(game) {}

  void setupAndShowPlayerProfileScreen(bool a_bIsLocalPlayer, std::string_view a_strPlayerID);
  void setupAndShowFakeBotProfileScreen(std::string_view a_strPlayerID, std::string_view a_strPlayerNickName,
                                        std::string_view a_strPlayerAvatar);
  // Fills the profile screen and shows it; an update of an open screen rewrites the rows it finds.
  void _setUpAndShowProfile(const Player& a_Player, bool a_bIsLocalPlayer, bool a_bUpdateOnly);
  void _ProcessNameEdited(const std::string& a_Name);
  void _ProcessAvatarChanged(const std::string& a_strAvatarURL);

  void recordMedalBeforeGame();
  // After a match: a medal other than the one held at its start is celebrated.
  void checkForNewMedal();

 private:
  Game& _game;
};

}  // namespace app
