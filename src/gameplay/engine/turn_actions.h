#pragma once

#include <cstdint>
#include <string>

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;
class Player;

// What the seat whose turn it is does, on the device that hosts it: roll, move, undo, buy a power-up,
// end the turn, chat. Each writes the seat's properties that its event implies and sends the event;
// its consequences are applied when the event comes back, here as everywhere.
class TurnActions {
 public:
  explicit TurnActions(GameplayManager& aManager) : _manager(aManager) {}

  bool actionRoll();
  int actionMoveToken(int aTokenNum, int aRollIndex);
  bool actionUndoRoll();
  bool actionGrantPowerup(std::int16_t aPowerupId);
  void actionTurnComplete();
  void actionChat(const std::string& aMsg);
  void _forceTurnComplete();
  void _onBotDone(Player& aPlayer);

 private:
  int _drawRoll(Player& aPlayer);
  float _killRatioFor(const Player& aPlayer) const;
  // The seat whose turn it is, when its turn is open for actions; none otherwise.
  Player* _openTurnSeat(const char* aAction);

  GameplayManager& _manager;
};

}  // namespace Kestrune::Ludo::Gameplay
