/*
 * Applies the room's events to the match on this device. _onGameEvent checks the sender, the named
 * seat and the turn, then passes the event to its handler. A handler checks its payload, notes in
 * the turn state what the event implies, raises the manager's event for the listeners and, where a
 * follow-up may be due, calls the rulings last. Noting comes before raising, so listeners see the
 * new state, and it happens on all devices, so one that becomes master later knows what is still
 * owed. Bad input is logged and dropped, leaving the match running.
 */
#include "gameplay/engine/match_events.h"

#include <nlohmann/json.hpp>

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/engine/generic_helpers.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/protocol/seat_values.h"
#include "gameplay/rules/constants.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Keys = ProtocolKeys;
using Code = GameplayEventCode;

namespace {

// Serves the log text alone. The types are tried one after another and arrays are converted item
// by item; a value of a type not listed becomes null, so it shows as a gap in the log.
nlohmann::ordered_json ValueJson(const wr::Value& value) {
  if (const auto* flag = value.As<bool>()) return *flag;
  if (const auto* byte = value.As<std::uint8_t>()) return *byte;
  if (const auto* small = value.As<std::int16_t>()) return *small;
  if (const auto* number = value.As<std::int32_t>()) return *number;
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* items = value.As<wr::Value::Array>()) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const wr::Value& item : *items) list.push_back(ValueJson(item));
    return list;
  }
  // nlohmann reads a braced list of pairs that start with strings as an object, so this gives an
  // object with two keys, not a nested array.
  if (const auto* custom = value.As<wr::CustomValue>()) return {{"type", custom->type}, {"bytes", custom->bytes}};
  return nullptr;
}

std::string EventJson(const platform::realtime::RoomEvent& event) {
  // Starts as an empty object, so an event without custom data logs {} for its data. The numeric
  // keys become text because JSON allows no other keys.
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  if (const wr::EventData* custom = event.CustomData()) {
    for (const auto& [key, value] : *custom) data[std::to_string(key)] = ValueJson(value);
  }
  return nlohmann::ordered_json{{"Code", event.Code()}, {"Sender", event.ActorNumber()}, {"Data", data}}.dump();
}

// Announcements that only the master's client may send. The remaining handled codes can come from
// other clients, so a new ruling event must be listed here to have its sender checked.
bool IsMasterEvent(Code code) {
  switch (code) {
    case Code::Ready:
    case Code::TurnBegin:
    case Code::KillToken:
    case Code::TokenHome:
    case Code::Ranking:
    case Code::EndGame:
    case Code::XPGranted:
    case Code::TokenJoined:
    case Code::TokenBroken:
      return true;
    default:
      return false;
  }
}

// Relies on the numeric order of the codes: Ready to GrantPowerup is one range, with BotDone added
// by itself. A new code outside it never reaches the switch, even with a case there, until it is
// added here.
bool IsHandled(std::uint8_t code) {
  return (code >= static_cast<std::uint8_t>(Code::Ready) && code <= static_cast<std::uint8_t>(Code::GrantPowerup)) ||
         code == static_cast<std::uint8_t>(Code::BotDone);
}

// These count only for the seat that has the turn. Chat is left out, so a seat may talk at any
// time; BotDone makes its own turn check.
bool IsTurnAction(Code code) {
  return code == Code::TurnEnd || code == Code::DiceRoll || code == Code::MoveToken || code == Code::UndoRoll ||
         code == Code::GrantPowerup;
}

}  // namespace

// Compares with the master at the time of handling, not of sending: an event from a master
// replaced meanwhile is refused. Without a room nothing passes.
bool MatchEvents::_fromMaster(const platform::realtime::RoomEvent& aEvent) const {
  const platform::realtime::RoomView* room = _manager.CurrentRoom();
  return room != nullptr && aEvent.ActorNumber() == room->MasterClientId();
}

// Two records must agree on the corner, CurrentTurn() and the turn state, and the turn must not
// have ended. Once turnEnded is set, a repeated TurnEnd is therefore refused.
bool MatchEvents::_isTurnSeat(const Player& aPlayer) const {
  const TurnState& turn = _manager.Turn();
  Corner corner = aPlayer.Corner();
  return corner != Corner::None && corner == _manager.CurrentTurn() && corner == turn.turnCorner && !turn.turnEnded;
}

std::shared_ptr<Player> MatchEvents::_seatAt(const Payload& aPayload, std::uint8_t aKey) const {
  std::optional<std::uint8_t> corner = aPayload.get<std::uint8_t>(aKey);
  // Checked before the cast, so a number that is no corner never becomes a Corner. A missing
  // value, a bad one and an empty corner all give null.
  if (!corner || !SeatValues::isCorner(*corner)) return nullptr;
  return _manager.getPlayerForCorner(static_cast<Corner>(*corner));
}

void MatchEvents::_drop(Code aCode, const char* aReason) const {
  Log::Warning("GAMEPLAY: EVENT: {0}: Dropped => {1}", static_cast<int>(aCode), aReason);
}

void MatchEvents::_onGameEvent(Player& aPlayer, const platform::realtime::RoomEvent& aEvent) {
  auto code = static_cast<Code>(aEvent.Code());
  Log::Debug("GAMEPLAY: EVENT: {0}: {1}: {2}: Data =>\n{3}", aPlayer.Type(), aPlayer.Id(), aEvent.Code(),
             EventJson(aEvent));
  if (!_manager.IsConnected()) return;
  // Refreshed with each event because afterDrop and afterDeparture measure against it whether this
  // device has just become master.
  _manager._turn.wasMaster = _manager.LocalPlayer()->IsMaster();
  // Seats may leave while the event is handled; they stay alive until it is done.
  std::vector<std::shared_ptr<Player>> keep = _manager.Players();
  if (!IsHandled(aEvent.Code())) {
    Log::Debug("GAMEPLAY: EVENT: {0}: Not handled", aEvent.Code());
    return;
  }
  Payload payload(aEvent.CustomData());
  if (IsMasterEvent(code) && !_fromMaster(aEvent)) return _drop(code, "the master did not send it");
  bool namesSeat = code != Code::Ready && code != Code::EndGame;
  // Ready and EndGame name no seat; the local player stands in so that the null check below holds
  // for them too.
  std::shared_ptr<Player> seat = namesSeat ? _seatAt(payload, Keys::ParamCorner) : _manager.LocalPlayer();
  if (!seat) return _drop(code, "it names no seat of this match");
  bool ownAction = code == Code::DiceRoll || code == Code::MoveToken || code == Code::UndoRoll;
  // Noted before the turn check: this device's own action has come back even if it is dropped on
  // the next line.
  if (ownAction && aEvent.ActorNumber() == _manager.LocalPlayer()->Id()) _manager._turn.ActionCameBack();
  if (IsTurnAction(code) && !_isTurnSeat(*seat)) return _drop(code, "the seat does not have the turn");
  switch (code) {
    case Code::Ready:
      return _onReady();
    case Code::TurnBegin:
      return _onTurnBegin(*seat);
    case Code::TurnEnd:
      return _onTurnEnd(*seat);
    case Code::DiceRoll:
      return _onDiceRoll(*seat);
    case Code::MoveToken:
      return _onMoveToken(*seat, payload);
    case Code::KillToken:
      return _onKillToken(payload);
    case Code::TokenHome:
      return _onTokenHome(*seat, payload);
    case Code::Ranking:
      return _onRanking(*seat, payload);
    case Code::EndGame:
      Log::Info("GAMEPLAY: EVENT: ENDGAME: Game complete!");
      return _manager.OnEndGame.Raise();
    case Code::XPGranted:
      return _onXPGranted(*seat, payload);
    case Code::Chat:
      return _onChat(*seat, payload);
    case Code::TokenJoined:
      return _onJoint(*seat, payload, true);
    case Code::TokenBroken:
      return _onJoint(*seat, payload, false);
    case Code::UndoRoll:
      return _onUndoRoll(*seat, payload);
    case Code::GrantPowerup:
      return _onGrantPowerup(*seat, payload);
    case Code::BotDone:
      return _onBotDone(*seat);
    // Accepted without any effect here.
    case Code::PlayerInGame:
      break;
  }
}

void MatchEvents::_onReady() {
  // A device back from a drop during the seating may have taken the table as seated already.
  if (_manager._turn.readySeen) return _drop(Code::Ready, "play has started already");
  Log::Info("GAMEPLAY: EVENT: READY =>\n{0}", _manager.LocalPlayer()->ToString());
  // Set before the listeners and the rulings run, so that a further Ready is refused from here on
  // and the match counts as in play.
  _manager._turn.readySeen = true;
  _manager.OnReady.Raise();
  _manager._rulings.onReady();
}

// Serves extra turns as well as new ones: after a six, a kill, an arrival home or an undone roll
// the same corner comes through here again. No ruling follows, as the seat itself has to act next.
void MatchEvents::_onTurnBegin(Player& aPlayer) {
  Log::Info("GAMEPLAY: EVENT: TURN: BEGIN: {0}: {1} => {2}", aPlayer.Corner(), aPlayer.Id(), aPlayer.Nickname());
  _manager._turn.BeginTurn(aPlayer.Corner());
  _manager.OnTurnBegin.Raise(aPlayer);
}

void MatchEvents::_onTurnEnd(Player& aPlayer) {
  Log::Info("GAMEPLAY: EVENT: TURN: END: {0}: {1} => {2}", aPlayer.Corner(), aPlayer.Id(), aPlayer.Nickname());
  // The turn is closed before the listeners hear of it, and the ruling comes last, so the local
  // seat's rolls are cleared before the next turn-begin is sent.
  _manager._turn.EndTurn();
  _manager.OnTurnEnd.Raise(aPlayer);
  // Only the seat's own device clears its rolls: a late clear from another device could wipe the
  // first roll of the seat's next turn.
  if (aPlayer.IsLocal()) aPlayer.SetDiceRolls({});
  _manager._rulings.onTurnEnd();
}

void MatchEvents::_onDiceRoll(Player& aPlayer) {
  // The event carries no value that is used here; the rolls are read from the seat, which must
  // hold the new one already.
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  if (rolls.empty()) return _drop(Code::DiceRoll, "the seat holds no roll");
  Log::Info("GAMEPLAY: EVENT: TURN: DICEROLL: {0}: {1} => {2}\n{3}", aPlayer.Corner(), aPlayer.Id(), aPlayer.Nickname(),
            nlohmann::json(rolls).dump());
  TurnState& turn = _manager._turn;
  bool tripleSix = GenericHelpers::IsTripleRoll6Repeat(aPlayer);
  // A triple marks the turn as cancelled; otherwise a seat that may roll again is owed one
  // turn-begin by the master. A roll that earns neither leaves the turn state alone.
  if (tripleSix) {
    turn.turnCancelled = true;
  } else if (aPlayer.CanRoll()) {
    ++turn.pendingRulings;
  }
  // The new roll is the last in the list: with three rolls held, listeners get index 2.
  _manager.OnDiceRolled.Raise(aPlayer, static_cast<int>(rolls.size()) - 1);
  _manager._rulings.onDiceRoll(aPlayer, tripleSix);
}

// The event names only the token; its position comes from the seat's own list, which must already
// show the move. All later steps judge the token where it now stands.
void MatchEvents::_onMoveToken(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::int32_t> token = aPayload.get<std::int32_t>(Keys::ParamToken);
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  if (!token || !SeatValues::isToken(*token) || tokens.size() != 4) return _drop(Code::MoveToken, "no such token");
  int position = tokens[static_cast<std::size_t>(*token)];
  bool reachedHome = position == Constants::LocationHome;
  bool finished = reachedHome && _manager._checkVictoryFor(aPlayer);
  std::vector<MasterRulings::Victim> victims;
  // Judged before the listeners and rulings run, while the victims still stand on the cell; once
  // the master has sent them to base they would no longer be found.
  if (!reachedHome) victims = _manager._rulings.expectedKills(aPlayer, *token);
  TurnState& turn = _manager._turn;
  // Counts the turn-begins that the master now owes. Two victims add 2, a token reaching home adds
  // 1, and the arrival that finishes the seat adds 0, since a finisher gets no extra turn. Victims
  // and an arrival home never add up in one move, as home skips the search for victims.
  turn.pendingRulings += static_cast<int>(victims.size()) + (reachedHome && !finished ? 1 : 0);
  bool master = _manager._rulings.IsRuling();
  // The right to roll again is written before the rulings announce the arrival home, and by the
  // master alone.
  if (master && reachedHome && !finished) aPlayer.SetCanRoll(true);
  Log::Info("GAMEPLAY: EVENT: ACTION: MOVE: {0}: {1} => {2}: token={3} pos={4} reachedHome={5}", aPlayer.Corner(),
            aPlayer.Id(), aPlayer.Nickname(), *token, position, reachedHome);
  _manager.OnMoveToken.Raise(aPlayer, *token);
  _manager._rulings.onMoveToken(aPlayer, *token, reachedHome, finished, victims);
}

// Looks up both seats itself, as the event names two. The token numbers are read as bytes here,
// but as 32-bit values for moves and arrivals and 16-bit ones for XP, so each reader has to stay
// in step with its own sender. No token is moved: the master did that before sending.
void MatchEvents::_onKillToken(const Payload& aPayload) {
  std::shared_ptr<Player> attacker = _seatAt(aPayload, Keys::ParamCorner);
  std::shared_ptr<Player> victim = _seatAt(aPayload, Keys::ParamTargetCorner);
  std::optional<std::uint8_t> attackToken = aPayload.get<std::uint8_t>(Keys::ParamToken);
  std::optional<std::uint8_t> victimToken = aPayload.get<std::uint8_t>(Keys::ParamTargetToken);
  if (!attacker || !victim || !attackToken || !victimToken || !SeatValues::isToken(*attackToken) ||
      !SeatValues::isToken(*victimToken)) {
    return _drop(Code::KillToken, "no such seat or token");
  }
  Log::Info("GAMEPLAY: EVENT: ACTION: KILL: {0}:{1} killed {2}:{3}", attacker->Nickname(), *attackToken,
            victim->Nickname(), *victimToken);
  _manager.OnKillToken.Raise(*attacker, *attackToken, *victim, *victimToken);
  _manager._rulings.onKillToken(*attacker);
}

void MatchEvents::_onTokenHome(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::int32_t> token = aPayload.get<std::int32_t>(Keys::ParamToken);
  if (!token || !SeatValues::isToken(*token)) return _drop(Code::TokenHome, "no such token");
  Log::Info("GAMEPLAY: EVENT: ACTION: HOME: {0}: {1} => {2}: token={3}", aPlayer.Corner(), aPlayer.Id(),
            aPlayer.Nickname(), *token);
  _manager.OnTokenHome.Raise(aPlayer, *token);
  // After the listeners, the master answers with another turn for the seat unless it has finished.
  _manager._rulings.onTokenHome(aPlayer);
}

void MatchEvents::_onRanking(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::uint8_t> rank = aPayload.get<std::uint8_t>(Keys::ParamDataOne);
  std::optional<std::int32_t> reward = aPayload.get<std::int32_t>(Keys::ParamDataTwo);
  // Ranks run from 1 to the number of seats: in a two-seat match, 0 and 3 are both refused. A
  // reward of 0 is valid.
  if (!rank || !reward || *rank < 1 || *rank > _manager.MaxPlayers() || *reward < 0) {
    return _drop(Code::Ranking, "rank or reward out of range");
  }
  Log::Info("GAMEPLAY: EVENT: RANKING: {0}: rank={1} reward={2}", aPlayer.Nickname(), *rank, *reward);
  // The larger value is kept, so the count never goes back. A device at 1 that hears of rank 2
  // moves to 2, while the master, which counted before sending, stays at 2.
  _manager._turn.ranksAssigned = std::max<int>(_manager._turn.ranksAssigned, *rank);
  _manager.OnPlayerRanked.Raise(aPlayer, *rank, *reward);
}

void MatchEvents::_onXPGranted(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::int16_t> token = aPayload.get<std::int16_t>(Keys::ParamToken);
  std::optional<std::int32_t> experience = aPayload.get<std::int32_t>(Keys::ParamDataOne);
  // Besides the tokens 0 to 3, -1 passes too, so a listener must not use the number as an index
  // unchecked.
  if (!token || !experience || *token < -1 || *token > 3) return _drop(Code::XPGranted, "no such token");
  Log::Info("GAMEPLAY: EVENT: XP-GRANTED: {0}:{1} got {2} XP", aPlayer.Nickname(), *token, *experience);
  _manager.OnXPGranted.Raise(aPlayer, *token, *experience);
}

void MatchEvents::_onChat(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::string> text = aPayload.get<std::string>(Keys::ParamMsg);
  // Only a missing text is refused; an empty one still reaches the listeners.
  if (!text) return _drop(Code::Chat, "no text");
  Log::Info("GAMEPLAY: EVENT: ACTION: CHAT: {0} said '{1}'", aPlayer.Nickname(), *text);
  _manager.OnChatMessage.Raise(aPlayer, *text);
}

// One handler serves both events, which carry the same two tokens; aJoined picks the code for the
// log and the event to raise. The joints themselves are not changed here, as the master stored
// them before sending.
void MatchEvents::_onJoint(Player& aPlayer, const Payload& aPayload, bool aJoined) {
  std::optional<std::int32_t> first = aPayload.get<std::int32_t>(Keys::ParamDataOne);
  std::optional<std::int32_t> second = aPayload.get<std::int32_t>(Keys::ParamDataTwo);
  Code code = aJoined ? Code::TokenJoined : Code::TokenBroken;
  if (!first || !second || !SeatValues::isToken(*first) || !SeatValues::isToken(*second)) {
    return _drop(code, "no such token");
  }
  Log::Info(aJoined ? "GAMEPLAY: EVENT: TOKEN: JOINED: {0}: {1} => {2}: first={3} second={4}"
                    : "GAMEPLAY: EVENT: TOKEN: BROKEN: {0}: {1} => {2}: first={3} second={4}",
            aPlayer.Corner(), aPlayer.Id(), aPlayer.Nickname(), *first, *second);
  (aJoined ? _manager.OnTokenJoined : _manager.OnTokenBroken).Raise(aPlayer, *first, *second);
}

void MatchEvents::_onUndoRoll(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::uint8_t> index = aPayload.get<std::uint8_t>(Keys::ParamDataOne);
  // Checks the index against the most rolls a seat can hold, not against those it holds now, so
  // listeners cannot take it as an index into the current list.
  if (!index || *index >= SeatValues::MaxRolls) return _drop(Code::UndoRoll, "roll index out of range");
  Log::Info("GAMEPLAY: EVENT: TURN: UNDOROLL: {0}: {1} => {2}: undone={3}\n{4}", aPlayer.Corner(), aPlayer.Id(),
            aPlayer.Nickname(), *index, nlohmann::json(aPlayer.DiceRolls()).dump());
  // An undone roll owes the seat a new turn-begin, which the master sends below; counting it first
  // lets a new master make up for one that was lost.
  ++_manager._turn.pendingRulings;
  _manager.OnRollUndone.Raise(aPlayer, *index);
  _manager._rulings.onUndoRoll(aPlayer);
}

void MatchEvents::_onGrantPowerup(Player& aPlayer, const Payload& aPayload) {
  std::optional<std::int16_t> id = aPayload.get<std::int16_t>(Keys::ParamDataOne);
  // Ids 1 to 4 are accepted. A power-up changes nothing in the turn state and asks for no ruling.
  if (!id || *id < 1 || *id > 4) return _drop(Code::GrantPowerup, "no such power-up");
  Log::Info("GAMEPLAY: EVENT: TURN: GRANT-POWERUP: {0}: {1} => {2}: id={3}", aPlayer.Corner(), aPlayer.Id(),
            aPlayer.Nickname(), *id);
  _manager.OnPowerupGranted.Raise(aPlayer, *id);
}

void MatchEvents::_onBotDone(Player& aPlayer) {
  // A computer seat reports done for a turn that may have moved on meanwhile.
  if (!_isTurnSeat(aPlayer)) return;
  Log::Info("GAMEPLAY: EVENT: BOT-DONE: Local bot {0} is done with it's turn!", aPlayer.Nickname());
  _manager.OnBotDone.Raise(aPlayer);
}

}  // namespace Kestrune::Ludo::Gameplay
