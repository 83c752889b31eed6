/*
 * Plays a computer seat by reacting to the manager's turn events. Each handler first checks that
 * the turn is this seat's, then rolls, moves or reports the bot done, mostly through a delayed
 * step. A roll or a move is expected to come back as another event, which picks the next step, so
 * the turn advances from event to event. One timer id is shared by all steps, so at most one is
 * pending.
 */
#include "gameplay/seats/player_bot.h"

#include "gameplay/bots/bot_profiles.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/engine/generic_helpers.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/seats/seat_accounts.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
namespace timer = Kestrune::ToolBox::Common::Utilities::Timer;

PlayerBot::PlayerBot(GameplayManager& aManager) : HostedSeat(aManager, PlayerType::Bot) {
  _engineEvents.push_back(aManager.OnTurnBegin.Subscribe([this](Player& seat) { _onTurnBegin(seat); }));
  _engineEvents.push_back(aManager.OnTurnEnd.Subscribe([this](Player& seat) { _onTurnEnd(seat); }));
  _engineEvents.push_back(
      aManager.OnDiceRolled.Subscribe([this](Player& seat, int index) { _onDiceRolled(seat, index); }));
  _engineEvents.push_back(
      aManager.OnRollUndone.Subscribe([this](Player& seat, int index) { _onRollUndone(seat, index); }));
  _engineEvents.push_back(
      aManager.OnMoveToken.Subscribe([this](Player& seat, int token) { _onMoveToken(seat, token); }));
  // The base constructor has already set this property to false, so it must be overwritten here.
  // IsBot reads it, and the choice of a starting character depends on that.
  _peer->LocalPlayer().properties[std::string(ProtocolKeys::PropPlayerIsBot)] = wire::realtime::Value::Bool(true);
}

PlayerBot::~PlayerBot() { _stopAllTimers(); }

// Uses the counter's value at the moment of the first connect; the base class keeps the result for
// later ones.
std::string PlayerBot::_customId() const { return SeatNames::getBotId(BotCounter()); }

void PlayerBot::_connectClient(const std::string& aToken) {
  BotProfiles::Profile profile = BotProfiles::getRandomProfile();
  _peer->connect(_userId, aToken, profile.Name, profile.Avatar);
}

// The pending step goes first, so that it cannot act for a seat that is leaving.
void PlayerBot::disconnect() {
  _stopAllTimers();
  PlayerLocal::disconnect();
}

float PlayerBot::_getUserDelay() {
  return Helpers::Range(Helpers::getRNG(), minUserDelayDuration, maxUserDelayDuration);
}

void PlayerBot::_stopAllTimers() {
  // Without a current runtime the timer cannot be removed through the manager, so only the id is
  // forgotten.
  if (_userDelayTimer != -1 && engine::Runtime::HasCurrent()) timer::TimerManager::removeTimer(_userDelayTimer);
  _userDelayTimer = -1;
}

// The check for None keeps a seat without a corner from owning the turn while the manager's
// current turn is None as well.
bool PlayerBot::_hasTurn() const { return Corner() != Gameplay::Corner::None && _manager->CurrentTurn() == Corner(); }

void PlayerBot::_schedule(std::function<void()> aStep) {
  // One step at a time: a step that events overtook (a kill's extra turn beginning while a move
  // was on its way) would otherwise run beside the one they asked for.
  _stopAllTimers();
  std::weak_ptr<bool> alive = _alive;
  // The step also uses the manager, so both lifetimes are checked when the timer fires.
  std::weak_ptr<bool> engine = _manager->Lifetime();
  _userDelayTimer =
      timer::TimerManager::addTimer(timer::TimerType::ONESHOT, timer::TimerClock::GAMETIME, _getUserDelay(), {},
                                    [this, alive, engine, step = std::move(aStep)](std::int64_t, const std::any&) {
                                      if (alive.expired() || engine.expired()) return;
                                      // Cleared before the step runs because the step may schedule
                                      // another; clearing it afterwards would lose the new timer's
                                      // id.
                                      _userDelayTimer = -1;
                                      step();
                                    });
}

// When actionRoll returns false the bot is reported done instead, so a refused roll does not leave
// the seat with nothing to do.
void PlayerBot::_rollOrReportDone() {
  if (!_manager->actionRoll()) _manager->_onBotDone(*this);
}

// The test is on the manager's current turn, not on the seat passed in, which serves only the log
// here.
void PlayerBot::_onTurnBegin(Player& aPlayer) {
  if (!_hasTurn()) return;
  Log::Debug("PLAYER: BOT: {0}: {1}: TURN: BEGIN: turn => {2}\n{3}", Id(), Nickname(), aPlayer.Nickname(),
             aPlayer.ToString());
  _stopAllTimers();
  _schedule([this] { _rollOrReportDone(); });
}

void PlayerBot::_onDiceRolled(Player& aPlayer, int aRollIndex) {
  if (!_hasTurn()) return;
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  // Only for the log: an index outside the list shows as 0 instead of reading past its end.
  int value = aRollIndex >= 0 && static_cast<std::size_t>(aRollIndex) < rolls.size()
                  ? rolls[static_cast<std::size_t>(aRollIndex)]
                  : 0;
  Log::Debug("PLAYER: BOT: {0}: {1}: DICEROLL: rollIndex={2} rollValue={3}\n{4}", Id(), Nickname(), aRollIndex, value,
             aPlayer.ToString());
  _stopAllTimers();
  _schedule([this] {
    // Evaluated when the delay is over, not when the dice fell, so it sees the state of that
    // moment. A roll still allowed comes before a move, and with neither the bot is done.
    if (CanRoll()) {
      _rollOrReportDone();
    } else if (_manager->isMoveAvailable(*this)) {
      GenericHelpers::performBestMove(*_manager, *this);
    } else {
      _manager->_onBotDone(*this);
    }
  });
}

void PlayerBot::_onRollUndone(Player& aPlayer, int aRollIndex) {
  if (!_hasTurn()) return;
  Log::Debug("PLAYER: BOT: {0}: {1}: UNDOROLL: rollIndex={2}\n{3}", Id(), Nickname(), aRollIndex, aPlayer.ToString());
  _stopAllTimers();
  // Rolls again at once, without the delay that the other steps have.
  _rollOrReportDone();
}

void PlayerBot::_onMoveToken(Player& aPlayer, int aToken) {
  if (!_hasTurn()) return;
  Log::Debug("PLAYER: BOT: {0}: {1}: MOVETOKEN: token={2}\n{3}", Id(), Nickname(), aToken, aPlayer.ToString());
  // Rolls already in hand are played before a new one is made; CanRoll is asked only when no move
  // is left.
  if (aPlayer.HasRolls() && _manager->isMoveAvailable(aPlayer)) {
    _schedule([this] {
      // The turn may have passed on during the delay, so it is checked again.
      if (_hasTurn()) GenericHelpers::performBestMove(*_manager, *this);
    });
  } else if (CanRoll()) {
    // A kill or a token home earned a roll while the move was on its way: nobody else rolls it.
    _schedule([this] {
      if (_hasTurn()) _rollOrReportDone();
    });
  } else {
    _manager->_onBotDone(*this);
  }
}

// Changes nothing: the turn's end is only logged, and only while the manager still counts the turn
// as this seat's.
void PlayerBot::_onTurnEnd(Player& aPlayer) {
  if (!_hasTurn()) return;
  Log::Debug("PLAYER: BOT: {0}: {1}: TURN: END: turn={2}\n{3}", Id(), Nickname(), aPlayer.Nickname(),
             aPlayer.ToString());
}

}  // namespace Kestrune::Ludo::Gameplay
