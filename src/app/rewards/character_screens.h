#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/menus/character_select_ui.h"
#include "toolbox/config/game_config.h"

namespace app {

class Game;

// The character screen of the application controller: the configured characters with their unlock
// progress, equipping one, the action that brings a locked one closer, and the device's list of
// friends invited through the social network.
class CharacterScreens {
 public:
  using ChararDetails = Kestrune::Tumbleyard::GameConfig::ChararDetails;
  static constexpr std::string_view kInvitedFriends = "invfriends";
  static constexpr std::string_view kPriceWithoutStore = "9.99$";

  explicit CharacterScreens(Game& game) : _game(game) {}

  // The lobby's character button.
  void ShowCharacterSelect();
  // Rebuilds the rows when the screen is open, so that a change elsewhere shows at once.
  void RefreshIfShown();
  std::vector<CharacterSelectUI::CharacterRow> Rows() const;

  static std::optional<ChararDetails> getCharacterDetails(std::int16_t aID);
  CharacterUnlockProgress getCharacterUnlockProgress(const ChararDetails& aCharacter) const;
  void _onCharacterEquipCallback(const CharSelectItemUI& aEntry);
  void _onCharacterUnlockCallback(const CharSelectItemUI& aEntry);
  void updateFriendsInvited(const std::vector<std::string>* aFriendsInvite);
  // The social network's invitation of friends who do not play yet; its answer is announced and the
  // invited friends are kept for the invitation criterion.
  void SendInvitation();

 private:
  UnlockFacts CurrentFacts() const;
  static std::string DetailOf(const ChararDetails& aCharacter);
  void InviteFriends();

  Game& _game;
};

}  // namespace app
