#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

namespace UI {
class LudoPawnController;
}
class GameController;
class SeatSlot;

// The turn as this device runs it: the rolls and moves of the seats that people play here, the two
// time-outs that hand such a seat to automatic play, the rings on the other seats, and the end of the
// turn of a computer seat hosted here once its animations are done.
class TurnControl {
 public:
  explicit TurnControl(GameController& controller) : _controller(controller) {}

  void _onTurnBegin(lg::Player& aPlayer);
  void _onTurnEnd(lg::Player& aPlayer);
  void _onDiceRolled(lg::Player& aPlayer, int aRollIndex);
  void _onBotDone(lg::Player& aBot);

  void _OnClickLocalPlayerRollDice();
  void _OnClickLocalPlayerPawn(UI::LudoPawnController& aPawn);
  void _OnSelectDiceForMoveCallback(int aIndex);

  void _enableLocalPlayerPawnSelection();
  void _updateAvailableDiceRolls(const lg::Player& aPlayer);
  void _endLocalOrNativePlayerTurn(lg::Player& aPlayer);
  // Drops the time-outs of the match; the next match starts without them.
  void Reset();

  std::int64_t RollTimerId() const { return _PerformRollTimerID; }
  std::int64_t BestMoveTimerId() const { return _PerformBestMoveTimerID; }

 private:
  void _startTurnOfSeatPlayedHere(SeatSlot& seat);
  // Seconds until the sounds of the player's last roll have ended.
  static float _rollSoundsStillPlaying(const lg::Player& aPlayer);
  struct RollShown {
    int value = 0;
    bool byTimeout = false;  // made by the roll time-out, or so close to it that it counts as such
    bool tripleSix = false;
    bool six = false;
  };
  void _showRoll(SeatSlot& seat, const RollShown& roll);
  void _onRollTimeout(std::int32_t playerId);
  void _onBestMoveTimeout(std::int32_t playerId);
  void _armBestMove(std::int32_t playerId, bool automatic);
  void _removeBestMoveTimer(const char* where);
  void _moveAtNextStep(std::int32_t playerId, int token, int rollIndex);
  void _switchToAutomatic(SeatSlot& seat, lg::Player& player);
  engine::Routine _waitForMoveQueAndTurnComplete(std::int32_t botId);
  // Rolls for a seat played here at the next fixed step at which the engine can take the roll.
  void _rollForSeat(std::int32_t playerId);
  void _stopPendingRoll();
  engine::Routine _rollOnceTheTurnAllows(std::int32_t playerId, const lg::GameplayManager* match);
  bool _isCurrent(const lg::Player& player) const;
  std::shared_ptr<lg::Player> _current() const;

  GameController& _controller;
  std::int64_t _PerformRollTimerID = -1;
  std::int64_t _PerformBestMoveTimerID = -1;
  engine::RoutineId _pendingRoll = 0;
  double _turnStartTime = 0;
};

}  // namespace Kestrune::Tumbleyard
