#pragma once

#include <memory>
#include <vector>

#include "gameplay/rules/types.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;
class Player;

// What the device of the room's master client decides as the events arrive: who plays next, extra
// turns, the cancelled turn after three sixes, joints, kills, home arrivals, ranks and the end; and, when
// a seat or the master leaves, carrying the match on.
class MasterRulings {
 public:
  struct Victim {
    std::shared_ptr<Player> seat;
    int token = -1;  // the victim's pawn: its joint's first when it is in one
  };

  explicit MasterRulings(GameplayManager& aManager) : _manager(aManager) {}

  // This device rules: its user's client is the master and it is not leaving the match.
  bool IsRuling() const;

  bool actionTryKill(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken);
  // The tokens that the moved token takes where it stands, judged alike on every device.
  std::vector<Victim> expectedKills(Player& aAttacker, int aToken) const;
  Corner _getNextTurnCorner() const;

  void onReady();
  void onTurnEnd();
  void onDiceRoll(Player& aPlayer, bool aTripleSix);
  void onMoveToken(Player& aPlayer, int aToken, bool aReachedHome, bool aFinished, const std::vector<Victim>& aVictims);
  void onKillToken(Player& aAttacker);
  void onTokenHome(Player& aPlayer);
  void onUndoRoll(Player& aPlayer);
  // A seat has left (and been removed): the master, or the device that has just become master, goes on.
  void afterDeparture(Corner aCorner);
  void afterDrop(Player& aPlayer);
  // This device's seats are back in the room after a drop: the master among them resumes the turns.
  void afterReturn();

 private:
  bool _killAllowed(const Player& aAttacker, int aAttackToken, const Player& aVictim, int aVictimToken) const;
  void _takeToken(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken);
  void _ruleJoints(Player& aPlayer, int aToken);
  void _ruleHome(Player& aPlayer, int aToken, bool aFinished);
  std::vector<std::shared_ptr<Player>> _unfinishedSeats() const;
  void _rank(Player& aPlayer);
  // With one unfinished seat left, it takes the next rank and the match ends.
  bool _endWhenOneRemains();
  void _nextTurn();
  // After a seat or the master went: the turn goes on, whoever rules now.
  void _carryOn(Corner aGoneCorner, bool aBecameMaster);
  bool _playing() const;

  GameplayManager& _manager;
};

}  // namespace Kestrune::Ludo::Gameplay
