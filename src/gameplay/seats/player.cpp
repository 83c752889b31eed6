/*
 * Builds the seat kinds and turns an actor's raw properties into typed values and back. A getter
 * looks its key up through _actorProperties, which each kind supplies, and falls back to an absent
 * value when the key is missing or malformed. A setter encodes its value and hands it to the
 * kind's _writeProperty. No decoded copy is kept here, so two reads in a row can differ if the
 * properties changed in between.
 */
#include "gameplay/seats/player.h"

#include <nlohmann/json.hpp>

#include "gameplay/protocol/keys.h"
#include "gameplay/protocol/seat_values.h"
#include "gameplay/seats/player_bot.h"
#include "gameplay/seats/player_local.h"
#include "gameplay/seats/player_native.h"
#include "gameplay/seats/player_remote.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Keys = ProtocolKeys;

// The requested name and avatar are passed on as pointers and may be null for the kinds that
// ignore them. Unknown, or a number outside the enum, falls through to a null result that the
// caller has to check.
std::shared_ptr<Player> Player::create(GameplayManager& aManager, PlayerType aType, const std::string* aReqNickname,
                                       const std::string* aReqAvatar) {
  switch (aType) {
    case PlayerType::Local:
      return std::make_shared<PlayerLocal>(aManager);
    case PlayerType::Remote:
      return std::make_shared<PlayerRemote>(aManager);
    case PlayerType::Bot:
      return std::make_shared<PlayerBot>(aManager);
    case PlayerType::Native:
      return std::make_shared<PlayerNative>(aManager, aReqNickname, aReqAvatar);
    case PlayerType::Unknown:
      break;
  }
  return nullptr;
}

// Null covers both an actor that cannot be seen and a key that is not there. The result points
// into the property map, so use it at once and don't keep it across a change to the properties.
const wr::Value* Player::_property(std::string_view key) const {
  const wr::Properties* properties = _actorProperties();
  if (properties == nullptr) return nullptr;
  auto found = properties->find(std::string(key));
  return found == properties->end() ? nullptr : &found->second;
}

void Player::_warnMalformed(std::string_view key) const {
  Log::Warning("PLAYER: {0}: Ignoring a malformed property => key={1}", _id, key);
}

// For values whose only check is their type. The type read must be the one the setter writes:
// SetTokenType stores an Int16 and TokenType asks for std::int16_t, so change both sides together.
template <class T>
T Player::_plain(std::string_view key, T absent) const {
  const wr::Value* value = _property(key);
  if (value == nullptr) return absent;
  const T* typed = value->As<T>();
  if (typed == nullptr) {
    _warnMalformed(key);
    return absent;
  }
  return *typed;
}

// A checked value: absent stays quiet, malformed warns; both read as the absent value.
template <class T, class Read>
T Player::_checked(std::string_view key, Read read, T absent) const {
  const wr::Value* value = _property(key);
  if (value == nullptr) return absent;
  // The reader both decodes and checks the value; an empty optional is its way of rejecting it.
  if (std::optional<T> typed = read(*value)) return *typed;
  _warnMalformed(key);
  return absent;
}

// Team and Corner take their absent value from a virtual method, so a seat kind can supply its
// own; the other getters use a fixed one.
Team Player::Team() const { return _checked(Keys::PropPlayerTeam, SeatValues::readTeam, _absentTeam()); }
Corner Player::Corner() const { return _checked(Keys::PropPlayerCorner, SeatValues::readCorner, _absentCorner()); }
std::vector<std::int32_t> Player::Tokens() const {
  return _checked(Keys::PropPlayerTokens, SeatValues::readTokens, std::vector<std::int32_t>{});
}
std::array<JointToken, 2> Player::JointTokens() const {
  return _checked(Keys::PropPlayerJointTokens, SeatValues::readJoints, std::array<JointToken, 2>{});
}
std::int32_t Player::Kills() const { return _checked(Keys::PropPlayerKills, SeatValues::readKills, 0); }
std::vector<std::int32_t> Player::DiceRolls() const {
  return _checked(Keys::PropPlayerRolls, SeatValues::readRolls, std::vector<std::int32_t>{});
}

// Absent reads as -1, which keeps a seat without a token type apart from one of type 0.
std::int16_t Player::TokenType() const { return _plain<std::int16_t>(Keys::PropPlayerTokenType, -1); }
bool Player::CanRoll() const { return _plain<bool>(Keys::PropPlayerCanRoll, false); }
bool Player::CanUndoRoll() const { return _plain<bool>(Keys::PropPlayerCanUndoRoll, false); }
bool Player::IsKicked() const { return _plain<bool>(Keys::PropPlayerKicked, false); }
bool Player::IsBot() const { return _plain<bool>(Keys::PropPlayerIsBot, false); }

// Setters only pass the value on and keep nothing in this object; what a getter returns next
// depends on the properties the seat kind reads.
void Player::SetTeam(Gameplay::Team team) { _writeProperty(Keys::PropPlayerTeam, SeatValues::team(team), false); }
void Player::SetCorner(Gameplay::Corner corner) {
  _writeProperty(Keys::PropPlayerCorner, SeatValues::corner(corner), false);
}
void Player::SetTokenType(std::int16_t tokenType) {
  _writeProperty(Keys::PropPlayerTokenType, wr::Value::Int16(tokenType), false);
}
void Player::SetTokens(const std::vector<std::int32_t>& tokens) {
  _writeProperty(Keys::PropPlayerTokens, SeatValues::tokens(tokens), false);
}
void Player::SetJointTokens(const std::array<JointToken, 2>& joints) {
  _writeProperty(Keys::PropPlayerJointTokens, SeatValues::joints(joints), false);
}
void Player::SetKills(std::int32_t kills) { _writeProperty(Keys::PropPlayerKills, wr::Value::Int32(kills), false); }
void Player::SetDiceRolls(const std::vector<std::int32_t>& rolls) {
  _writeProperty(Keys::PropPlayerRolls, SeatValues::rolls(rolls), false);
}
void Player::SetCanRoll(bool canRoll) { _writeProperty(Keys::PropPlayerCanRoll, wr::Value::Bool(canRoll), false); }
void Player::SetCanUndoRoll(bool canUndo) {
  _writeProperty(Keys::PropPlayerCanUndoRoll, wr::Value::Bool(canUndo), false);
}
// The one setter here that takes its forward flag from EventWebFlags; the others pass false and
// stay away from the webhooks.
void Player::SetIsKicked(bool kicked) {
  _writeProperty(Keys::PropPlayerKicked, wr::Value::Bool(kicked), Keys::EventWebFlags);
}

// The newest roll is at the back: rolls of 6 and 3 give 3. With no rolls it gives 0, so use
// HasRolls to ask whether there are any.
std::int32_t Player::LastRoll() const {
  std::vector<std::int32_t> rolls = DiceRolls();
  return rolls.empty() ? 0 : rolls.back();
}

// Uses the same getters as the game, so a malformed property warns here too. The rolls are read
// three times, for DiceRolls, LastRoll and HasRolls, and a malformed list therefore warns three
// times for one string.
std::string Player::ToString() const {
  nlohmann::ordered_json joints = nlohmann::ordered_json::array();
  for (const JointToken& joint : JointTokens()) joints.push_back({{"First", joint.First}, {"Second", joint.Second}});
  // An ordered object keeps the keys in the order listed, so log lines can be compared by eye.
  // Enums are written as numbers: a bot seat shows Type 3.
  nlohmann::ordered_json seat = {{"Type", static_cast<int>(_type)},
                                 {"Id", _id},
                                 {"UserId", UserId()},
                                 {"Nickname", Nickname()},
                                 {"Avatar", Avatar()},
                                 {"Team", static_cast<int>(Team())},
                                 {"Corner", static_cast<int>(Corner())},
                                 {"TokenType", TokenType()},
                                 {"Tokens", Tokens()},
                                 {"JointTokens", joints},
                                 {"Kills", Kills()},
                                 {"DiceRolls", DiceRolls()},
                                 {"CanRoll", CanRoll()},
                                 {"CanUndoRoll", CanUndoRoll()},
                                 {"IsMaster", IsMaster()},
                                 {"IsLocal", IsLocal()},
                                 {"IsActive", IsActive()},
                                 {"IsBot", IsBot()},
                                 {"IsKicked", IsKicked()},
                                 {"UndoCount", _undoCount},
                                 {"FirstUndo", _firstUndo},
                                 {"PowerupsUsed", _powerupsUsed},
                                 {"PowerupsActive", _powerupsActive},
                                 {"LastRoll", LastRoll()},
                                 {"HasRolls", HasRolls()}};
  return seat.dump();
}

}  // namespace Kestrune::Ludo::Gameplay
