/*
 * Carries out what a seat may do in its turn: an action checks that it is allowed, updates the
 * seat and has the match sender announce it. The checks lean on the manager's TurnState. Roll,
 * move and undo also raise actionsInFlight there, which holds back the next of them, and the
 * turn's end, until ActionCameBack lowers it. The usual path is a roll, perhaps undone, then moves
 * that spend the held rolls, then completion. Forced completion and power-ups do not ask for an
 * open turn.
 */
#include "gameplay/engine/turn_actions.h"

#include <algorithm>

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/engine/generic_helpers.h"
#include "gameplay/rules/constants.h"
#include "gameplay/rules/dice_rules.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using C = Constants;

// The result is a borrowed pointer: the shared_ptr taken here is gone on return, so use the seat
// within the action and do not store it.
Player* TurnActions::_openTurnSeat(const char* aAction) {
  std::shared_ptr<Player> seat = _manager.CurrentTurnPlayer();
  const TurnState& turn = _manager.Turn();
  // The corner comparison covers the gap in which the manager already names a new seat while
  // turnCorner still holds the previous one; nothing is open until the two agree.
  if (!seat || turn.turnEnded || turn.turnCancelled || turn.turnCorner != seat->Corner()) {
    Log::Debug("GAMEPLAY: ACTION: {0}: No turn is open", aAction);
    return nullptr;
  }
  return seat.get();
}

float TurnActions::_killRatioFor(const Player& aPlayer) const {
  std::shared_ptr<Tumbleyard::GameConfig> config = Tumbleyard::GameConfig::Config();
  // Without a loaded config the defaults of GamePlayTweak apply.
  Tumbleyard::GameConfig::GamePlayTweak tweaks =
      config ? config->GamePlayTweaks : Tumbleyard::GameConfig::GamePlayTweak{};
  // Only a table of exactly 4 uses the four-player ratios; any other size falls through to the
  // two-player ones.
  if (_manager.MaxPlayers() == 4) return aPlayer.IsBot() ? tweaks.KillRatioAI4Player : tweaks.KillRatioNonAI4Player;
  return aPlayer.IsBot() ? tweaks.KillRatioAI2Player : tweaks.KillRatioNonAI2Player;
}

int TurnActions::_drawRoll(Player& aPlayer) {
  DiceRequest request;
  request.firstUndo = aPlayer.FirstUndo();
  // The flag is used up by the first draw that reads it, so a first undo influences one roll and
  // no later one.
  aPlayer.SetFirstUndo(false);
  request.powerUps = aPlayer.PowerupsActive();
  request.tokensInBase = GenericHelpers::getTokensInBase(aPlayer);
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  request.sixThisTurn = std::find(rolls.begin(), rolls.end(), C::DiceRollExit) != rolls.end();
  request.killRatio = _killRatioFor(aPlayer);
  // The lambda refers to this call's arguments, so the request must not outlive the call.
  request.killsWith = [&](int roll) { return GenericHelpers::CanKillWithThisRoll(_manager, aPlayer, roll); };
  return DiceRules::draw(_manager.RNG(), request, _manager._rollsAvailable);
}

bool TurnActions::actionRoll() {
  if (!_manager.IsConnected()) return false;
  Player* seat = _openTurnSeat("ROLL");
  // CanRoll alone does not stop a double roll: a repeat roll leaves it set, and it is
  // IsAwaitingRuling that refuses the next roll until the first event is back.
  if (seat == nullptr || !seat->CanRoll() || _manager.Turn().IsAwaitingRuling() || _manager._checkVictoryFor(*seat)) {
    return false;
  }
  int roll = _drawRoll(*seat);
  Log::Info("GAMEPLAY: ACTION: ROLL: {0}: Rolled {1}", seat->Nickname(), roll);
  // On a repeat roll the seat keeps its right to roll, and its right to undo stays as it was.
  if (roll != C::DiceRollRepeat) {
    seat->SetCanRoll(false);
    seat->SetCanUndoRoll(true);
  }
  // Counted before sending, because ActionCameBack ignores a count of 0: if the event returned
  // during the send, a later increment would never be taken back and the turn would stay blocked.
  ++_manager._turn.actionsInFlight;
  _manager._sender._sendDiceRollEvent(*seat, roll);
  return true;
}

int TurnActions::actionMoveToken(int aTokenNum, int aRollIndex) {
  Player* seat = _openTurnSeat("MOVE");
  if (seat == nullptr) return -1;
  // Every device reads a move's outcome from the token's position when the move arrives. A second
  // move sent before the first is back would have both arrive at the second one's end: the first
  // would seem to reach home (or kill) where it never stood, and rulings be owed that never come.
  if (_manager.Turn().actionsInFlight > 0) {
    Log::Debug("GAMEPLAY: ACTION: MOVE: An action of the turn is still on its way => token={0}", aTokenNum);
    return -1;
  }
  int next = _manager.getMove(*seat, aTokenNum, aRollIndex);
  // Nothing has been written yet, so a refused move leaves rolls and tokens as they were.
  if (next == -1) return -1;
  Log::Info("GAMEPLAY: ACTION: MOVE: token={0} rollIndex={1} newPos={2}", aTokenNum, aRollIndex, next);
  std::vector<std::int32_t> rolls = seat->DiceRolls();
  // Removes the roll by position, not by value: from 6, 6, 3 an index of 1 leaves 6, 3.
  rolls.erase(rolls.begin() + aRollIndex);
  seat->SetDiceRolls(rolls);
  std::vector<std::int32_t> tokens = seat->Tokens();
  tokens[static_cast<std::size_t>(aTokenNum)] = next;
  // Looked up while the seat still holds the old positions. The two tokens of a joint move as one:
  // if 0 and 1 are joined and 0 moves to 20, both are written as 20.
  JointToken joint = MoveRules::getJointTokenFor(*seat, aTokenNum);
  if (joint.isValid()) {
    tokens[static_cast<std::size_t>(joint.First)] = next;
    tokens[static_cast<std::size_t>(joint.Second)] = next;
  }
  seat->SetTokens(tokens);
  ++_manager._turn.actionsInFlight;
  _manager._sender._sendMoveTokenEvent(*seat, aTokenNum);
  return next;
}

bool TurnActions::actionUndoRoll() {
  Player* seat = _openTurnSeat("UNDO-ROLL");
  if (seat == nullptr) return false;
  Log::Info("GAMEPLAY: ACTION: UNDO-ROLL: {0}: Checking if undo is possible...\n{1}", seat->Nickname(),
            seat->ToString());
  // HasRolls keeps the pop_back below off an empty list, and the ruling check waits for the roll's
  // own event to return first.
  if (!seat->CanUndoRoll() || !seat->HasRolls() || _manager.Turn().IsAwaitingRuling()) return false;
  // Tested before the count is raised, so only the undo that takes it from 0 to 1 sets the flag
  // that _drawRoll uses up.
  if (seat->UndoCount() == 0) seat->SetFirstUndo(true);
  seat->SetUndoCount(static_cast<std::int16_t>(seat->UndoCount() + 1));
  std::vector<std::int32_t> rolls = seat->DiceRolls();
  // The newest roll is the last one: with 6, 3 the index is 1 and the 6 stays.
  int index = static_cast<int>(rolls.size()) - 1;
  rolls.pop_back();
  seat->SetDiceRolls(rolls);
  // One undo per roll. CanRoll is not given back here; the replacement roll is an extra turn that
  // the master owes, and _sendTurnBeginEvent grants it.
  seat->SetCanUndoRoll(false);
  Log::Info("GAMEPLAY: ACTION: UNDO-ROLL: {0}: Undoing last roll => index={1}", seat->Nickname(), index);
  ++_manager._turn.actionsInFlight;
  _manager._sender._sendUndoRollEvent(*seat, index);
  return true;
}

// Needs a current seat but no open turn, and is not counted in actionsInFlight, so it does not
// hold back a roll.
bool TurnActions::actionGrantPowerup(std::int16_t aPowerupId) {
  std::shared_ptr<Player> seat = _manager.CurrentTurnPlayer();
  if (!seat) return false;
  seat->SetPowerupsUsed(static_cast<std::int16_t>(seat->PowerupsUsed() + 1));
  Log::Info("GAMEPLAY: ACTION: GRANT-POWERUP: {0}: Adding a power-up => id={1} count={2}", seat->Nickname(), aPowerupId,
            seat->PowerupsUsed());
  _manager._sender._sendGrantPowerupEvent(*seat, aPowerupId);
  return true;
}

// For the device that hosts the seat. A seat that may still roll can end its turn only when the
// victory check says it has won.
void TurnActions::actionTurnComplete() {
  std::shared_ptr<Player> seat = _manager.CurrentTurnPlayer();
  if (!seat || !seat->IsLocal()) {
    Log::Warning("GAMEPLAY: ACTION: TURN: {0}: Player is not local!", _manager.CurrentTurn());
    return;
  }
  const TurnState& turn = _manager.Turn();
  // The master ends a cancelled turn itself, and a turn still owed an extra roll goes on.
  if (turn.turnEnded || turn.turnCancelled || turn.IsAwaitingRuling() ||
      (seat->CanRoll() && !_manager._checkVictoryFor(*seat))) {
    Log::Warning("GAMEPLAY: ACTION: TURN: {0}: The turn goes on => ended={1} cancelled={2} pending={3}", seat->Corner(),
                 turn.turnEnded, turn.turnCancelled, turn.pendingRulings);
    return;
  }
  Log::Info("GAMEPLAY: ACTION: TURN: {0}: Requesting completion...", seat->Corner());
  _manager._sender._sendTurnEndEvent(*seat);
}

void TurnActions::_forceTurnComplete() {
  std::shared_ptr<Player> seat = _manager.CurrentTurnPlayer();
  if (!seat) return;
  seat->SetCanRoll(false);
  // Unspent rolls are dropped so that they do not carry over into the seat's next turn.
  seat->SetDiceRolls({});
  // Whichever device hosts the seat, the master ends the turn here, so that no seat waits on itself.
  _manager._sender._sendTurnEndEvent(*seat);
}

void TurnActions::_onBotDone(Player& aPlayer) {
  if (!aPlayer.IsBot()) {
    Log::Warning("GAMEPLAY: BOT: TURN-COMPLETE: Non-bot player should not call this method => {0}\n{1}", aPlayer.Id(),
                 aPlayer.ToString());
    return;
  }
  Log::Info("GAMEPLAY: BOT: TURN-COMPLETE: Bot logic has run it's course => {0}\n{1}", aPlayer.Id(),
            aPlayer.ToString());
  // This does not end the turn; it only tells this device, through an event, that the bot's logic
  // is done.
  _manager._sender._sendSelfBotDoneEvent(aPlayer);
}

void TurnActions::actionChat(const std::string& aMsg) {
  // Searching at position 0 tests the start only. A message that begins as a link goes out whole,
  // since cutting would break the link; one with a link further in is shortened like other text.
  bool link = aMsg.rfind("http://", 0) == 0 || aMsg.rfind("https://", 0) == 0;
  _manager._sender._sendChatEvent(link ? aMsg : GenericHelpers::getTruncatedString(aMsg, C::MaxChatMessageSize));
}

}  // namespace Kestrune::Ludo::Gameplay
