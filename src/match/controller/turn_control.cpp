/*
 * Carries a turn on this device from its begin, through the dice roll, to the call that completes
 * it. The begin starts the seat's ring and, for a seat played here, arms the roll time-out or
 * rolls automatically; the roll is then shown after a delay, and _showRoll decides whether the
 * turn goes on. Timers, delayed calls and routines keep a player id and look the player or seat up
 * again when they run, because the turn or the match may have changed by then. A timer id of -1
 * means no timer, and a _pendingRoll of 0 means no roll is waiting.
 */
#include "match/controller/turn_control.h"

#include <utility>

#include "gameplay/engine/generic_helpers.h"
#include "gameplay/rules/constants.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/ui/game_shell.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;
namespace timer = ToolBox::Common::Utilities::Timer;

namespace {
// A roll this close to the end of the roll time counts as made by the time-out.
constexpr double kTimeoutMargin = 0.2;
// Seconds from the start of the dice animation until the rolled face and its consequences appear.
constexpr float kFaceDelay = 0.4f;
}  // namespace

// Null when there is no gameplay manager, so callers test the result first.
std::shared_ptr<lg::Player> TurnControl::_current() const {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  return gameplay ? gameplay->CurrentTurnPlayer() : nullptr;
}

// Compares ids, not addresses. False without a gameplay manager, so a true result also proves that
// one exists.
bool TurnControl::_isCurrent(const lg::Player& player) const {
  std::shared_ptr<lg::Player> current = _current();
  return current && current->Id() == player.Id();
}

// The waiting roll is stopped along with the timers, otherwise its routine would keep looking at
// the match at each fixed step.
void TurnControl::Reset() {
  _stopPendingRoll();
  timer::TimerManager::removeTimer(_PerformRollTimerID);
  timer::TimerManager::removeTimer(_PerformBestMoveTimerID);
  _PerformRollTimerID = -1;
  _PerformBestMoveTimerID = -1;
}

// Does nothing at -1, so turn begin and turn end can both call it. The argument only labels the
// log line.
void TurnControl::_removeBestMoveTimer(const char* where) {
  if (_PerformBestMoveTimerID == -1) return;
  Log::Info("GameController: {0} PerformBestMove Timer END ID: {1}", where, _PerformBestMoveTimerID);
  timer::TimerManager::removeTimer(_PerformBestMoveTimerID);
  _PerformBestMoveTimerID = -1;
}

void TurnControl::_onTurnBegin(lg::Player& aPlayer) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: OnTurnBegin {0}", aPlayer.Nickname());
  _removeBestMoveTimer("OnTurnBegin");
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  // Taken before the wait for the sounds; _onDiceRolled measures from here how late a roll came.
  _turnStartTime = engine::Runtime::Current().GetTime().time;
  if (_controller.Binding().IsPlayedHere(aPlayer)) {
    std::int32_t id = aPlayer.Id();
    // The player reference may not outlive the delay, so only the id is captured and the seat is
    // searched for afterwards. If nobody sits there any more, nothing starts.
    _controller.callDelayed(
        [this, id] {
          SeatSlot* later = nullptr;
          for (SeatSlot& candidate : _controller.Seats()) {
            if (candidate.LinkedPlayer() && candidate.LinkedPlayer()->Id() == id) later = &candidate;
          }
          if (later != nullptr) _startTurnOfSeatPlayedHere(*later);
        },
        _rollSoundsStillPlaying(aPlayer));
    return;
  }
  if (_isCurrent(aPlayer)) seat->startTurnAnimation(lg::Constants::TurnRollDuration, false, false, aPlayer.CanRoll());
}

// The two remainders are added, not compared: 1.2 seconds of the six and 0.5 of the dice give a
// wait of 1.7. Without a shell the turn starts with no wait.
float TurnControl::_rollSoundsStillPlaying(const lg::Player& aPlayer) {
  // The new turn's call waits until the last roll has been heard out.
  UI::GameShell* shell = UI::GameShell::Current();
  if (shell == nullptr) return 0;
  float wait = 0;
  if (aPlayer.LastRoll() == lg::Constants::DiceRollRepeat) wait += shell->GetSoundDurationRemaning("roll-six");
  if (shell->IsSoundBeingPlayed("dice-roll-v2")) wait += shell->GetSoundDurationRemaning("dice-roll-v2");
  return wait;
}

void TurnControl::_startTurnOfSeatPlayedHere(SeatSlot& seat) {
  std::shared_ptr<lg::Player> player = seat.LinkedPlayer();
  if (!_controller.IsConnected() || !player) return;
  // An arrow that is already active means the turn has been announced, so sound, vibration and
  // ring are not repeated; the steps below still run.
  if (!seat.IsTurnArrowActive()) {
    _controller.PlaySound("player-turn");
    if (UI::GameShell* shell = UI::GameShell::Current()) shell->Vibrate();
    if (_isCurrent(*player)) {
      seat.startTurnAnimation(lg::Constants::TurnRollDuration, player->CanRoll(), true, player->CanRoll());
    }
  }
  // The arrow is read again because the block above may just have started it. A seat on automatic
  // play gets no time-out, as it rolls by itself below.
  if (seat.IsTurnArrowActive() && !seat.BotOn()) {
    std::int32_t id = player->Id();
    _PerformRollTimerID = timer::TimerManager::addTimer(
        timer::TimerType::ONESHOT, timer::TimerClock::REALTIME, lg::Constants::TurnRollDuration, {},
        [this, id](std::int64_t, const std::any&) { _onRollTimeout(id); });
  }
  if (seat.BotOn() && player->CanRoll()) {
    _rollForSeat(player->Id());
  } else {
    seat.SetDiceInteractable(true);
  }
  _controller.Events()._UpdatePawnSorting(false);
}

// The one-shot timer has fired, so its id is forgotten first. The checks then drop a time-out
// whose player no longer has the turn or can no longer roll.
void TurnControl::_onRollTimeout(std::int32_t playerId) {
  _PerformRollTimerID = -1;
  std::shared_ptr<lg::Player> current = _current();
  if (!_controller.IsConnected() || !current || current->Id() != playerId || !current->CanRoll()) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(*current);
  if (seat == nullptr) return;
  seat->SetBotOn(true);
  _controller.Gameplay()->actionRoll();
}

void TurnControl::_OnClickLocalPlayerRollDice() {
  std::shared_ptr<lg::Player> current = _current();
  if (!_controller.Session().GameStarted() || !current || !current->CanRoll()) return;
  if (!_controller.Binding().IsPlayedHere(*current)) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(*current);
  if (seat == nullptr) return;
  _updateAvailableDiceRolls(*current);
  // Locked at once, since the roll itself happens at a later fixed step and the dice could be
  // clicked again until then.
  seat->SetDiceInteractable(false);
  // Emptied before the seat's choice is added, so the list holds one entry at most; the roll
  // routine grants its front entry.
  current->PowerupsActive().clear();
  if (lg::PowerUp choice = PowerUps::GetPowerupActive(*seat); choice != lg::PowerUp::None) {
    current->PowerupsActive().push_back(static_cast<std::int16_t>(choice));
  }
  _rollForSeat(current->Id());
}

// An earlier waiting roll is stopped first, so that two routines never roll for the same turn. The
// present match is handed over for the routine to compare with later.
void TurnControl::_rollForSeat(std::int32_t playerId) {
  _stopPendingRoll();
  _pendingRoll = _controller.StartRoutine(_rollOnceTheTurnAllows(playerId, _controller.Gameplay()));
}

void TurnControl::_stopPendingRoll() {
  // The exchange sets the member to 0 before StopRoutine runs.
  if (_pendingRoll != 0) _controller.StopRoutine(std::exchange(_pendingRoll, 0));
}

// The engine refuses a roll while an action of the turn is still on its way back, since it cannot
// know yet what that action is owed; a refused roll would never be asked for again, and the table
// would stand still. So the roll waits, step by step, for as long as the seat may still roll.
engine::Routine TurnControl::_rollOnceTheTurnAllows(std::int32_t playerId, const lg::GameplayManager* match) {
  // The wait comes before the first look, so even a roll allowed at once is made after
  // _rollForSeat has stored the routine's id, and the reset at the end is not overwritten.
  for (;;) {
    co_await engine::NextFixedStep();
    lg::GameplayManager* gameplay = _controller.Gameplay();
    std::shared_ptr<lg::Player> current = _current();
    // The match pointer is only compared, never followed: a roll asked for in one match is not
    // made in the next.
    if (gameplay != match || !_controller.IsConnected() || !current || current->Id() != playerId ||
        !current->CanRoll()) {
      break;
    }
    if (!gameplay->Turn().IsAwaitingRuling()) {
      // The grant goes first, so that every device counts the purchase before the roll it shapes.
      if (!current->PowerupsActive().empty()) gameplay->actionGrantPowerup(current->PowerupsActive().front());
      gameplay->actionRoll();
      // Bought for one roll: a roll that automatic play makes later must not use it again.
      current->PowerupsActive().clear();
      break;
    }
  }
  // Every way out of the loop comes through here, so _stopPendingRoll does not try to stop a
  // routine that has ended.
  _pendingRoll = 0;
}

void TurnControl::_onDiceRolled(lg::Player& aPlayer, int aRollIndex) {
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  if (!_controller.IsConnected() || aRollIndex < 0 || aRollIndex >= static_cast<int>(rolls.size())) return;
  timer::TimerManager::removeTimer(_PerformRollTimerID);
  int value = rolls[static_cast<std::size_t>(aRollIndex)];
  Log::Info("GameController: OnDiceRolled {0} aRollIndex: {1} DiceRolls: {2}", aPlayer.Nickname(), aRollIndex,
            static_cast<int>(rolls.size()));
  Log::Info("GameController: OnDiceRolled rollValue: {0}", value);
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  seat->rollDice();
  double elapsed = engine::Runtime::Current().GetTime().time - _turnStartTime;
  // If the roll time were 10 seconds, a roll after 9.9 would leave 0.1 and count as a time-out,
  // while one after 9.7 would leave 0.3 and not count. A roll later than the full time gives a
  // negative rest and counts too.
  bool byTimeout = lg::Constants::TurnRollDuration - elapsed < kTimeoutMargin;
  bool tripleSix = rolls.size() > 2 && lg::GenericHelpers::IsTripleRoll6Repeat(aPlayer);
  // A triple is not also a six: _showRoll then plays no six sound and stops before pawn selection.
  bool six = !tripleSix && value == lg::Constants::DiceRollRepeat;
  std::int32_t id = aPlayer.Id();
  // Value and flags are fixed now, but _showRoll reads the player's rolls and right to roll afresh
  // after the delay.
  _controller.callDelayed(
      [this, id, value, byTimeout, tripleSix, six] {
        for (SeatSlot& candidate : _controller.Seats()) {
          if (candidate.LinkedPlayer() && candidate.LinkedPlayer()->Id() == id) {
            _showRoll(candidate, {value, byTimeout, tripleSix, six});
            return;
          }
        }
      },
      kFaceDelay);
}

// Rings are updated for any seat; the dice, sounds, pawn selection and end of turn concern only
// seats played here.
void TurnControl::_showRoll(SeatSlot& seat, const RollShown& roll) {
  std::shared_ptr<lg::Player> player = seat.LinkedPlayer();
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (!player || !gameplay) return;
  std::vector<std::int32_t> rolls = player->DiceRolls();
  seat.ShowDice(roll.value);
  _updateAvailableDiceRolls(*player);
  bool playedHere = _controller.Binding().IsPlayedHere(*player);
  bool connected = _controller.IsConnected();
  bool current = _isCurrent(*player);
  if (playedHere) {
    if (roll.byTimeout) _switchToAutomatic(seat, *player);
    // A lone repeat roll that moves nothing completes the turn here, because
    // _endLocalOrNativePlayerTurn would decline while the seat may still roll.
    bool onlySix = rolls.size() == 1 && rolls.front() == lg::Constants::DiceRollRepeat;
    if (onlySix && !gameplay->isMoveAvailable(*player)) {
      seat.SetDiceInteractable(player->CanRoll());
      if (current) {
        Log::Info("GameController: _onDiceRolled DiceRollRepeat and no move available actionTurnComplete {0}",
                  player->Nickname());
        gameplay->actionTurnComplete();
      }
      return;
    }
  }
  // With no roll left, the ring restarts with the time for a move if there is one and otherwise
  // stays stopped.
  if (!player->CanRoll()) {
    seat.stopTurnAnimation();
    if (gameplay->isMoveAvailable(*player) && connected && current) {
      seat.startTurnAnimation(lg::Constants::TurnActionDuration, false, playedHere, false);
    }
  } else if (connected && current) {
    seat.startTurnAnimation(lg::Constants::TurnRollDuration, playedHere, playedHere, true);
  }
  if (!playedHere) return;
  _controller.Purchases().RefreshUndoButton(*player);
  seat.SetDiceInteractable(player->CanRoll());
  if (roll.six) _controller.PlaySound("roll-six");
  if (roll.tripleSix) return;
  _enableLocalPlayerPawnSelection();
  if (current) _endLocalOrNativePlayerTurn(*player);
}

// The power-up choice is dropped from both the player and the seat before the undo button is
// refreshed.
void TurnControl::_switchToAutomatic(SeatSlot& seat, lg::Player& player) {
  seat.SetBotOn(true);
  player.PowerupsActive().clear();
  PowerUps::ClearChoice(seat);
  _controller.Purchases().RefreshUndoButton(player);
}

// Needs a gameplay manager and the player whose turn it is; _showRoll checks both before calling.
void TurnControl::_endLocalOrNativePlayerTurn(lg::Player& aPlayer) {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (aPlayer.CanRoll() || gameplay->isMoveAvailable(aPlayer)) return;
  Log::Info("GameController: _endLocalOrNativePlayerTurn actionTurnComplete {0}", aPlayer.Nickname());
  gameplay->actionTurnComplete();
}

void TurnControl::_updateAvailableDiceRolls(const lg::Player& aPlayer) {
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  std::vector<int> shown;
  lg::GameplayManager* gameplay = _controller.Gameplay();
  // _isCurrent comes before the use of gameplay, which may be null. When the test fails, the empty
  // list is still sent to the seat.
  if (_controller.IsConnected() && _isCurrent(aPlayer) && (aPlayer.CanRoll() || gameplay->isMoveAvailable(aPlayer))) {
    for (std::int32_t roll : aPlayer.DiceRolls()) shown.push_back(roll);
  }
  seat->ShowAvailableRolls(shown);
}

void TurnControl::_onTurnEnd(lg::Player& aPlayer) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: OnTurnEnd {0}", aPlayer.Nickname());
  _removeBestMoveTimer("OnTurnEnd");
  _updateAvailableDiceRolls(aPlayer);
  if (SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer)) {
    seat->stopTurnAnimation();
    if (_controller.Binding().IsPlayedHere(aPlayer)) {
      _enableLocalPlayerPawnSelection();
      seat->SetDiceInteractable(false);
      _controller.Purchases().RefreshUndoButton(aPlayer);
    }
  }
  // Goes through the pawns of every seat, not just the one whose turn ended.
  for (SeatSlot& seat : _controller.Seats()) {
    for (UI::LudoPawnController* pawn : seat.Pawns()) {
      if (pawn->IsMoveSelectionUIShown()) pawn->HideMoveSelectionUI();
    }
  }
}

void TurnControl::_onBotDone(lg::Player& aBot) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: OnBotDone {0}", aBot.Nickname());
  if (_isCurrent(aBot)) _controller.StartRoutine(_waitForMoveQueAndTurnComplete(aBot.Id()));
}

// Completing the turn earlier would pass it on while the computer seat's moves are still being
// shown. The id is passed by value because the routine outlives the event that started it.
engine::Routine TurnControl::_waitForMoveQueAndTurnComplete(std::int32_t botId) {
  while (!_controller.Events().IsAtRest()) {
    Log::Info("GameController: _waitForMoveQueAndTurnComplete _processingEventQue");
    co_await engine::NextFixedStep();
  }
  co_await engine::NextFixedStep();
  std::shared_ptr<lg::Player> current = _current();
  if (!_controller.IsConnected() || !current || current->Id() != botId) co_return;
  // Rolls that can still move a token keep the turn open.
  if (current->HasRolls() && _controller.Gameplay()->isMoveAvailable(*current)) {
    Log::Info("GameController: _waitForMoveQueAndTurnComplete else part Nickname {0}", current->Nickname());
    co_return;
  }
  Log::Info("GameController: _waitForMoveQueAndTurnComplete actionTurnComplete {0}", current->Nickname());
  _controller.Gameplay()->actionTurnComplete();
}

}  // namespace Kestrune::Tumbleyard
