// The walk of one pawn for a move record, and what its arrival sets off.
#include "engine/core/engine.h"
#include "gameplay/rules/constants.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/controller/token_event_queue.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;

// Starts the walk and leaves everything that depends on the arrival to the callback given to
// moveBySteps, which hands over to _arrived. aOnComplete is moved into that callback, so it must
// not be called here after that point. The callback also holds a shared copy of aPlayer, which
// keeps the player alive for the length of the walk.
void TokenEventQueue::_movePawn(const std::shared_ptr<lg::Player>& aPlayer, int aToken, int aStepsTaken, bool bCircular,
                                std::function<void()> aOnComplete) {
  if (!_controller.IsConnected()) {
    Log::Info("GameController: _movePawn processing _gameplay.IsConnected False");
    return;
  }
  SeatSlot* seat = aPlayer ? _controller.Binding()._getUIPlayer(*aPlayer) : nullptr;
  if (seat == nullptr) {
    Log::Info("GameController: _movePawn processing playerUI == null No Linked Player");
    // With no seat, or further down no pawn, there is nothing to animate; the move still counts as
    // finished, so whoever waits on aOnComplete can go on.
    aOnComplete();
    return;
  }
  bool playedHere = _controller.Binding().IsPlayedHere(*aPlayer);
  // A seat played elsewhere loses its turn ring during the walk; _continueTurnAnimation starts it
  // again if that player still has rolls and the turn.
  if (!playedHere) seat->stopTurnAnimation();
  lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*aPlayer, aToken);
  // Joined tokens walk as one pawn, the one of the First token. If token 2 is joined with First 1,
  // pawn 1 walks, and 1 is also the number passed to _arrived.
  int token = joint.isValid() ? joint.First : aToken;
  UI::LudoPawnController* pawn = seat->Pawn(token);
  if (pawn == nullptr) {
    aOnComplete();
    return;
  }
  if (playedHere) {
    for (UI::LudoPawnController* other : seat->Pawns()) {
      if (other != pawn) other->stopHighlightAnimation();
    }
  }
  // The pawn may be destroyed before the walk ends, so the callback keeps a handle and tests it
  // instead of holding the raw pointer.
  engine::Handle<UI::LudoPawnController> walker(pawn);
  pawn->moveBySteps(aStepsTaken, true, bCircular,
                    [this, aPlayer, token, walker, done = std::move(aOnComplete)]() mutable {
                      // Home is where this walk ends. The engine may already hold the token's next
                      // move into home, and the pawn would then be hidden in the middle of that walk.
                      const bool reachedHome = walker.Get() != nullptr && walker.Get()->IsAtEnd();
                      _arrived(aPlayer, token, reachedHome, std::move(done));
                    });
}

void TokenEventQueue::_arrived(const std::shared_ptr<lg::Player>& mover, int token, bool reachedHome,
                               std::function<void()> done) {
  Log::Info("GameController: _movePawn moveBySteps");
  _UpdatePawnSorting(false);
  // The seat is looked up again because the binding and the connection may have changed while the
  // pawn walked.
  SeatSlot* seat = _controller.Binding()._getUIPlayer(*mover);
  if (seat == nullptr || !_controller.IsConnected()) {
    done();
    return;
  }
  // Kills are tried before the turn goes on, since _continueTurnAnimation may end the turn through
  // actionTurnComplete.
  _tryKills(*mover, *seat, token);
  if (reachedHome) {
    _controller.PlaySound("home");
    _controller.Screen().ShowHomeEffect();
  }
  _continueTurnAnimation(*mover, *seat, token);
  if (!reachedHome) {
    Log::Info("GameController: _movePawn calling aOnComplete");
    done();
    return;
  }
  // Reaching home holds back done, by 2.0 for a player on this device and 1.0 for others, so the
  // next step does not start over the home effect.
  float wait = _controller.Binding().IsPlayedHere(*mover) ? 2.0f : 1.0f;
  engine::Handle<UI::LudoPawnController> pawn(seat->Pawn(token));
  _controller.callDelayed(
      [this, pawn, done = std::move(done)] {
        Log::Info("GameController: _movePawn calling aOnComplete bTokenReachedHome");
        done();
        // The pawn is hidden only after done has run and the length of the "get-xp" sound has
        // passed; without a host that length is 0.
        float hideAfter = _controller.Host() ? _controller.Host()->SoundDuration("get-xp") : 0.0f;
        _controller.callDelayed(
            [pawn] {
              if (pawn.Get() != nullptr) pawn.Get()->Hide();
            },
            hideAfter);
      },
      wait);
}

// Finds the victims by what stands on the cell: each pawn there is matched to the seat that owns
// it, and the mover's own seat is passed over. Both sides are named by the First token of a joint,
// so a joint is attacked, and attacks, under one number.
void TokenEventQueue::_tryKills(lg::Player& mover, SeatSlot& seat, int token) {
  UI::LudoPawnController* pawn = seat.Pawn(token);
  UI::LudoPathObjectController* cell = pawn ? pawn->getCurrentLudoPathObjectController() : nullptr;
  if (cell == nullptr) return;
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  lg::JointToken moverJoint = lg::GameplayManager::getJointTokenFor(mover, token);
  int attackerToken = moverJoint.isValid() ? moverJoint.First : token;
  for (UI::LudoPawnController* standing : cell->Pawns()) {
    for (SeatSlot& other : _controller.Seats()) {
      const std::shared_ptr<lg::Player>& victim = other.LinkedPlayer();
      if (!victim || victim->Id() == mover.Id()) continue;
      std::vector<UI::LudoPawnController*> pawns = other.Pawns();
      if (std::find(pawns.begin(), pawns.end(), standing) == pawns.end()) continue;
      lg::JointToken victimJoint = lg::GameplayManager::getJointTokenFor(*victim, standing->Index());
      int victimToken = victimJoint.isValid() ? victimJoint.First : standing->Index();
      Log::Info("GameController: _movePawn TRYKILL: {0}:{1} Joint:{2} attacking {3}:{4} Joint:{5} ", mover.Nickname(),
                attackerToken, moverJoint.isValid(), victim->Nickname(), victimToken, victimJoint.isValid());
      // Only the master rules; the kill it decides comes back to every device as an event, which
      // shows it (and lifts the attacker's home lock) there.
      gameplay.actionTryKill(mover, attackerToken, *victim, victimToken);
    }
  }
}

// Decides how the turn goes on after a walk. A seat played elsewhere gets at most its ring back. A
// seat played here has its pawns made selectable again, then either keeps the turn because a roll
// or a move is left, or gives it up.
void TokenEventQueue::_continueTurnAnimation(lg::Player& mover, SeatSlot& seat, int token) {
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  std::shared_ptr<lg::Player> current = gameplay.CurrentTurnPlayer();
  bool isCurrent = current && current->Id() == mover.Id();
  if (!_controller.Binding().IsPlayedHere(mover)) {
    if (mover.HasRolls() && isCurrent) seat.startTurnAnimation(lg::Constants::TurnActionDuration, false, false, false);
    return;
  }
  if (lg::GameplayManager::isTokenOnStaticSafe(mover, token)) _controller.PlaySound("pawn-safe");
  _controller.Turns()._enableLocalPlayerPawnSelection();
  if (mover.CanRoll() || gameplay.isMoveAvailable(mover)) {
    // The arrow test keeps a ring that is already running from being started anew with a full
    // duration.
    if (mover.HasRolls() && !seat.IsTurnArrowActive() && isCurrent) {
      seat.startTurnAnimation(lg::Constants::TurnActionDuration, false, true, mover.CanRoll());
    }
    return;
  }
  // Reached only when the mover can neither roll nor move; a player who is not the current one
  // must not complete someone else's turn.
  if (current && _controller.Binding().IsPlayedHere(*current) && isCurrent) {
    Log::Info("GameController: _movePawn actionTurnComplete {0}", current->Nickname());
    gameplay.actionTurnComplete();
  }
}

}  // namespace Kestrune::Tumbleyard
