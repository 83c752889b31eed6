#pragma once

#include <string>

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;

// The chat of a match on this device: what the player sends goes to every device of the table, and
// each message that arrives (the player's own too) joins the history and shows at its sender's seat.
class MatchChat {
 public:
  explicit MatchChat(GameController& controller) : _controller(controller) {}

  void actionChat(const std::string& a_strMessage);
  void _onChatMessage(lg::Player& aPlayer, const std::string& a_strMessage);

  // A new table: an empty history, and the chat closed until play starts.
  void ResetForNewTable();
  // Play has started: the chat button comes on.
  void Open();

 private:
  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
