/*
 * Turns the happenings of a Ludo match into coded events with small keyed payloads and hands them
 * to the local player's seat for sending. Where an event implies a change of state, the seat or
 * room property is written first and the event sent last, so a payload that reads the seat back
 * carries the updated value. Most senders pass through one helper for global events; the bot-done
 * signal is targeted at the local seat alone, and the player-in-game notice takes the webhook
 * route. The seat an event is about is named by its corner or user id and need not be the seat
 * that sends it.
 */
#include "gameplay/engine/match_sender.h"

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/protocol/seat_values.h"

namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;
using Keys = ProtocolKeys;

namespace {
// Keeps the low eight bits only, so callers must stay within 0 to 255; -1 would go out as 255.
wr::Value Byte(int value) { return wr::Value::Byte(static_cast<std::uint8_t>(value)); }
// Signed, unlike Byte, so the -1 that _sendRankingEvent passes for a token arrives as -1.
wr::Value Int16(int value) { return wr::Value::Int16(static_cast<std::int16_t>(value)); }
}  // namespace

wr::Value MatchSender::_corner(const Player& aPlayer) { return SeatValues::corner(aPlayer.Corner()); }

// Needs a local player to exist, whichever seat the event is about. The payload defaults to empty
// for events that are told by their code alone, such as Ready.
void MatchSender::_global(GameplayEventCode aCode, wr::EventData aData) {
  _manager.LocalPlayer()->sendGlobalEvent(static_cast<std::uint8_t>(aCode), std::move(aData));
}

void MatchSender::_sendTurnBeginEvent(Corner aTurnCorner) {
  // A corner without a player is passed over here, yet its turn still gets the room property and
  // the event.
  if (std::shared_ptr<Player> seat = _manager.getPlayerForCorner(aTurnCorner)) seat->SetCanRoll(true);
  // The room property outlasts the event, so a device that was away when the turn began can still
  // learn whose turn it is.
  _manager.LocalPlayer()->Peer().OpSetPropertiesOfRoom(std::string(Keys::PropGameCurrentTurn),
                                                       SeatValues::corner(aTurnCorner), Keys::EventWebFlags);
  _global(GameplayEventCode::TurnBegin, {{Keys::ParamCorner, SeatValues::corner(aTurnCorner)}});
}

void MatchSender::_sendTurnEndEvent(Player& aPlayer) {
  // Both permissions are withdrawn before the event goes out, so an ended turn leaves the seat
  // nothing to roll or undo.
  aPlayer.SetCanRoll(false);
  aPlayer.SetCanUndoRoll(false);
  _global(GameplayEventCode::TurnEnd, {{Keys::ParamCorner, _corner(aPlayer)}});
}

void MatchSender::_sendDiceRollEvent(Player& aPlayer, int aRoll) {
  // The payload carries the whole list of held rolls, not just the new one: with 6 held and 3
  // rolled, seat and event both get 6, 3. Appending keeps the newest roll last, which
  // actionUndoRoll relies on.
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  rolls.push_back(aRoll);
  aPlayer.SetDiceRolls(rolls);
  _global(GameplayEventCode::DiceRoll,
          {{Keys::ParamCorner, _corner(aPlayer)}, {Keys::ParamDiceRolls, SeatValues::rolls(rolls)}});
}

void MatchSender::_sendMoveTokenEvent(Player& aPlayer, int aTokenNum) {
  // Names the token but not its new square, which actionMoveToken has already written to the
  // seat's tokens.
  _global(GameplayEventCode::MoveToken,
          {{Keys::ParamCorner, _corner(aPlayer)}, {Keys::ParamToken, wr::Value::Int32(aTokenNum)}});
}

// ParamCorner and ParamToken name the attacker, the two Target keys the victim. Both seats are
// only read here.
void MatchSender::_sendKillEvent(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken) {
  _global(GameplayEventCode::KillToken, {{Keys::ParamCorner, _corner(aAttacker)},
                                         {Keys::ParamToken, Byte(aAttackToken)},
                                         {Keys::ParamTargetCorner, _corner(aVictim)},
                                         {Keys::ParamTargetToken, Byte(aVictimToken)}});
}

// With aFinished false the seat is given another roll for the token it brought home; with true it
// is marked kicked, the same mark that _sendRankingEvent sets.
void MatchSender::_sendTokenHomeEvent(Player& aPlayer, int aTokenNum, bool aFinished) {
  if (aFinished) aPlayer.SetIsKicked(true);
  // A seat that has just finished gets no further roll.
  aPlayer.SetCanRoll(!aFinished);
  _global(GameplayEventCode::TokenHome,
          {{Keys::ParamCorner, _corner(aPlayer)}, {Keys::ParamToken, wr::Value::Int32(aTokenNum)}});
}

// The pair travels as two plain Int32 values, not in the custom form of JointTokenWire, so a
// receiver puts it together from ParamDataOne and ParamDataTwo.
void MatchSender::_sendTokenJoinedEvent(Player& aPlayer, const JointToken& aJoint) {
  _global(GameplayEventCode::TokenJoined, {{Keys::ParamCorner, _corner(aPlayer)},
                                           {Keys::ParamDataOne, wr::Value::Int32(aJoint.First)},
                                           {Keys::ParamDataTwo, wr::Value::Int32(aJoint.Second)}});
}

void MatchSender::_sendTokenBrokenEvent(Player& aPlayer, const JointToken& aJoint) {
  _global(GameplayEventCode::TokenBroken, {{Keys::ParamCorner, _corner(aPlayer)},
                                           {Keys::ParamDataOne, wr::Value::Int32(aJoint.First)},
                                           {Keys::ParamDataTwo, wr::Value::Int32(aJoint.Second)}});
}

void MatchSender::_sendRankingEvent(Player& aPlayer, int aRank, int aReward, int aExperience) {
  aPlayer.SetIsKicked(true);
  // The experience goes out ahead of the ranking, with -1 where a token number would stand.
  _sendXPGrantedEvent(aPlayer, -1, aExperience);
  _global(GameplayEventCode::Ranking, {{Keys::ParamUserId, wr::Value::Text(aPlayer.UserId())},
                                       {Keys::ParamCorner, _corner(aPlayer)},
                                       {Keys::ParamDataOne, Byte(aRank)},
                                       {Keys::ParamDataTwo, wr::Value::Int32(aReward)},
                                       {Keys::ParamDataThree, Byte(_manager.MaxPlayers())},
                                       {Keys::ParamDataFour, wr::Value::Bool(aPlayer.IsBot())},
                                       {Keys::ParamDataFive, wr::Value::Bool(_manager.AllowProfileUpdates())}});
}

void MatchSender::_sendXPGrantedEvent(Player& aPlayer, int aToken, int aExperience) {
  _global(GameplayEventCode::XPGranted, {{Keys::ParamUserId, wr::Value::Text(aPlayer.UserId())},
                                         {Keys::ParamCorner, _corner(aPlayer)},
                                         {Keys::ParamToken, Int16(aToken)},
                                         {Keys::ParamDataOne, wr::Value::Int32(aExperience)},
                                         {Keys::ParamDataTwo, wr::Value::Bool(aPlayer.IsBot())},
                                         {Keys::ParamDataThree, wr::Value::Bool(_manager.AllowProfileUpdates())}});
}

void MatchSender::_sendEndGameEvent() {
  // Marking the room complete first lets a device that missed the event still find the game over
  // in the room's properties.
  _manager.LocalPlayer()->Peer().OpSetPropertiesOfRoom(std::string(Keys::PropGameComplete), wr::Value::Bool(true),
                                                       Keys::EventWebFlags);
  _global(GameplayEventCode::EndGame);
}

// aIndex is the place the undone roll had before its removal. UndoCount already includes this
// undo, because actionUndoRoll updates the seat before calling.
void MatchSender::_sendUndoRollEvent(Player& aPlayer, int aIndex) {
  _global(GameplayEventCode::UndoRoll, {{Keys::ParamUserId, wr::Value::Text(aPlayer.UserId())},
                                        {Keys::ParamCorner, _corner(aPlayer)},
                                        {Keys::ParamDataOne, Byte(aIndex)},
                                        {Keys::ParamDataTwo, wr::Value::Int16(aPlayer.UndoCount())}});
}

// PowerupsUsed is read after actionGrantPowerup has raised it: a seat that had used 2 is sent with
// 3.
void MatchSender::_sendGrantPowerupEvent(Player& aPlayer, std::int16_t aPowerupId) {
  _global(GameplayEventCode::GrantPowerup, {{Keys::ParamUserId, wr::Value::Text(aPlayer.UserId())},
                                            {Keys::ParamCorner, _corner(aPlayer)},
                                            {Keys::ParamDataOne, wr::Value::Int16(aPowerupId)},
                                            {Keys::ParamDataTwo, wr::Value::Int16(aPlayer.PowerupsUsed())}});
}

void MatchSender::_sendChatEvent(const std::string& aMsg) {
  // The corner is the local player's, not that of the seat whose turn it is, so chat does not
  // depend on the turn.
  _global(GameplayEventCode::Chat,
          {{Keys::ParamCorner, _corner(*_manager.LocalPlayer())}, {Keys::ParamMsg, wr::Value::Text(aMsg)}});
}

void MatchSender::_sendSelfBotDoneEvent(Player& aPlayer) {
  PlayerLocal& local = *_manager.LocalPlayer();
  // The only addressee is the local seat's own id; the payload names the bot's corner, since the
  // receiver could not tell the bot from the sender.
  local.sendTargetedEvent({local.Id()}, static_cast<std::uint8_t>(GameplayEventCode::BotDone),
                          {{Keys::ParamCorner, _corner(aPlayer)}});
}

void MatchSender::_sendPlayerInGameEvent(Player& aPlayer) {
  _manager.LocalPlayer()->sendWebhookEvent(static_cast<std::uint8_t>(GameplayEventCode::PlayerInGame),
                                           {{Keys::ParamUserId, wr::Value::Text(aPlayer.UserId())},
                                            {Keys::ParamDataOne, wr::Value::Bool(aPlayer.IsBot())},
                                            {Keys::ParamDataTwo, wr::Value::Int32(_manager.BetAmount())},
                                            {Keys::ParamDataThree, Byte(_manager.MaxPlayers())},
                                            {Keys::ParamDataFour, wr::Value::Bool(_manager.AllowProfileUpdates())}});
}

void MatchSender::_sendGameReadyEvent() { _global(GameplayEventCode::Ready); }

}  // namespace Kestrune::Ludo::Gameplay
