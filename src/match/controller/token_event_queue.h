#pragma once

#include <deque>
#include <functional>
#include <map>

#include "gameplay/seats/player.h"
#include "match/controller/token_events.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;
class SeatSlot;

// The one animation queue of a match: the engine reports token events the moment they happen, and
// they are shown one at a time, a kill before older moves, so that the pawns stay in step with the
// engine and the end screen waits for the last move.
class TokenEventQueue {
 public:
  explicit TokenEventQueue(GameController& controller) : _controller(controller) {}

  void _onMoveToken(lg::Player& aPlayer, int aToken);
  void _onKillToken(lg::Player& aAttacker, int aAttackerToken, lg::Player& aVictim, int aVictimToken);
  void _onTokenJoined(lg::Player& aPlayer, int aFirstToken, int aSecondToken);
  void _onTokenBroken(lg::Player& aPlayer, int aFirstToken, int aSecondToken);
  void _onXPGranted(lg::Player& aPlayer, int aToken, int xpGranted);
  void _onTokenHome(lg::Player& /*aPlayer*/, int /*aToken*/) {}

  void Queue(TokenEventData record);
  void _processEventQue();
  void _currentEventEnded();
  void Clear();
  // The records still waiting show moves that the room's state already holds: after a rejoin they go.
  void DropPending() { _EventQue.clear(); }
  // A seat that left shows nothing more: its walks would wait for ever on pawns that are put away.
  void Forget(const lg::Player& aPlayer);
  void SetIdle() { _processingEventQue = false; }
  bool IsBusy() const { return _processingEventQue; }
  bool Holds(TokenEventType type) const;
  bool IsAtRest() const { return !_processingEventQue && _EventQue.empty(); }
  const TokenEventData& currentEvent() const { return _currentEvent; }
  // How many kills this device has shown since the match was connected, in all or of one victim.
  int KillsShown() const;
  int KillsShownOf(int aVictimActor) const;

  // Cells between two engine positions, as the board walks them.
  static int GetStepsTaken(int aNewPosition, int aCurrentPosition);
  int GetStepsTaken(const lg::Player& aPlayer, int aToken, const SeatSlot& playerUI) const;
  void _UpdatePawnSorting(bool a_bTurnPlayerPawnOnTop);

 private:
  void _play(const TokenEventData& record);
  void _playKill(const TokenEventData& record);
  void _playRankDone(const TokenEventData& record);
  void _movePawn(const std::shared_ptr<lg::Player>& aPlayer, int aToken, int aStepsTaken, bool bCircular,
                 std::function<void()> aOnComplete);
  void _arrived(const std::shared_ptr<lg::Player>& mover, int token, bool wasHome, std::function<void()> done);
  void _tryKills(lg::Player& mover, SeatSlot& seat, int token);
  void _continueTurnAnimation(lg::Player& mover, SeatSlot& seat, int token);
  void _liftHomeLock(SeatSlot& seat);

  GameController& _controller;
  std::deque<TokenEventData> _EventQue;
  bool _processingEventQue = false;
  TokenEventData _currentEvent;
  int _played = 0;                   // counts the records played, so that the end of a forgotten one is ignored
  std::map<int, int> _killsShownOf;  // by the victim's actor number
};

}  // namespace Kestrune::Tumbleyard
