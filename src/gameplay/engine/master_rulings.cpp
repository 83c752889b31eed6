/*
 * Turns the events of a match into the events that must follow them. The event handlers call in
 * here once they have noted an event in the turn state and told the listeners; the ruling device
 * then writes the seats' values and sends the follow-up through the manager's sender, and on other
 * devices those calls do nothing. An extra turn is a turn-begin sent again for the same corner.
 * The drop, return and departure calls compare the stored wasMaster with the present role, so that
 * a new master can take over what the old one still owed.
 */
#include "gameplay/engine/master_rulings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/engine/generic_helpers.h"
#include "gameplay/rules/constants.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using C = Constants;

namespace {

// With four seats the turn runs BottomLeft, BottomRight, TopRight, TopLeft and round again; with
// two it swaps between BottomLeft and TopRight. None leads to BottomLeft in both cases, which
// gives the first turn its corner.
Corner Successor(Corner corner, std::uint8_t seats) {
  if (seats == 2) return corner == Corner::BottomLeft ? Corner::TopRight : Corner::BottomLeft;
  switch (corner) {
    case Corner::None:
    case Corner::TopLeft:
      return Corner::BottomLeft;
    case Corner::BottomLeft:
      return Corner::BottomRight;
    case Corner::BottomRight:
      return Corner::TopRight;
    case Corner::TopRight:
      return Corner::TopLeft;
  }
  return Corner::BottomLeft;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool MasterRulings::IsRuling() const { return _manager.LocalPlayer()->IsMaster() && !_manager.IsShuttingDown(); }

// Between Ready and the end of the game; resuming and carrying on test this, as turns have no
// meaning outside it.
bool MasterRulings::_playing() const { return _manager.Turn().readySeen && !_manager.GameOver(); }

// Walks on from the current corner and takes the first seat that can play. In a four-seat match at
// TopRight with TopLeft dropped, the first try fails and the second gives BottomLeft. None means
// that the game is over or that no seat can play.
Corner MasterRulings::_getNextTurnCorner() const {
  if (_manager.GameOver()) return Corner::None;
  Corner current = _manager.CurrentTurn();
  Corner next = current;
  // Four steps come back to the starting corner, so a seat that is the only active one gets the
  // next turn itself.
  for (int tried = 0; tried < 4; ++tried) {
    next = Successor(next, _manager.MaxPlayers());
    std::shared_ptr<Player> seat = _manager.getPlayerForCorner(next);
    // A seat that dropped keeps its place; its turns pass until it is back.
    if (seat && !seat->IsKicked() && seat->IsActive()) {
      Log::Info("GAMEPLAY: TURN: Changing turn => {0} to {1}", current, next);
      return next;
    }
  }
  return Corner::None;
}

void MasterRulings::_nextTurn() {
  // With no seat able to play nothing is sent, and the match waits until a return or a departure
  // calls for a ruling again.
  Corner next = _getNextTurnCorner();
  if (next != Corner::None) _manager._sender._sendTurnBeginEvent(next);
}

void MasterRulings::onReady() {
  // A player who left between the seating and the Ready leaves the others a table that may hold one.
  if (IsRuling() && !_endWhenOneRemains()) _nextTurn();
}

void MasterRulings::onTurnEnd() {
  // The successor is counted from CurrentTurn(), which must still name the seat that has just
  // ended its turn.
  if (IsRuling()) _nextTurn();
}

void MasterRulings::onDiceRoll(Player& aPlayer, bool aTripleSix) {
  if (!IsRuling()) return;
  // The triple is tested first, so it ends the turn even when the seat is still marked as able to
  // roll. A roll that allows no other sends nothing, and the seat plays on with the rolls it has.
  if (aTripleSix) {
    Log::Info("GAMEPLAY: ACTION: ROLL: {0}: Triple Repeat - Cancelling turn!", aPlayer.Nickname());
    _manager._forceTurnComplete();
  } else if (aPlayer.CanRoll()) {
    Log::Info("GAMEPLAY: EVENT: TURN: DICEROLL: {0}: {1} => {2}\nRolled 6; giving another turn...", aPlayer.Corner(),
              aPlayer.Id(), aPlayer.Nickname());
    _manager._sender._sendTurnBeginEvent(_manager.CurrentTurn());
  }
}

void MasterRulings::onMoveToken(Player& aPlayer, int aToken, bool aReachedHome, bool aFinished,
                                const std::vector<Victim>& aVictims) {
  if (!IsRuling()) return;
  // Joints are ruled before the kills, because the attacker named below is looked up afterwards
  // and may belong to a pair formed by this very move.
  if (!aReachedHome && _manager.Type() == GameType::Master) _ruleJoints(aPlayer, aToken);
  if (aReachedHome) _ruleHome(aPlayer, aToken, aFinished);
  // A pair acts under its first token: if token 3 moves as part of the joint (1, 3), the kills are
  // reported for token 1.
  int attacker = MoveRules::getJointTokenFor(aPlayer, aToken).isValid()
                     ? MoveRules::getJointTokenFor(aPlayer, aToken).First
                     : aToken;
  for (const Victim& victim : aVictims) _takeToken(aPlayer, attacker, *victim.seat, victim.token);
}

// A token already in a joint can only have it broken here, and that happens on a safe cell or the
// home stretch. A token outside one can only form a joint, on an ordinary cell that it shares with
// another of its seat's tokens.
void MasterRulings::_ruleJoints(Player& aPlayer, int aToken) {
  int position = aPlayer.Tokens()[static_cast<std::size_t>(aToken)];
  bool safe = MoveRules::isSafePosition(position);
  bool stretch = position >= C::LocationHomePathBegin && position < C::LocationHome;
  std::array<JointToken, 2> joints = aPlayer.JointTokens();
  int slot = MoveRules::getJointTokenIndexFor(aPlayer, aToken);
  if (slot >= 0) {
    if (!safe && !stretch) return;
    // Copied before the slot is emptied, since the event still has to name both tokens.
    JointToken broken = joints[static_cast<std::size_t>(slot)];
    Log::Warning("GAMEPLAY: JOINT-TOKEN: BREAK: Breaking joint token => first={0} second={1}", broken.First,
                 broken.Second);
    joints[static_cast<std::size_t>(slot)] = C::EmptyJointToken;
    aPlayer.SetJointTokens(joints);
    _manager._sender._sendTokenBrokenEvent(aPlayer, broken);
    return;
  }
  std::vector<int> same = GenericHelpers::getTokensOnSameCell(_manager, aPlayer, aToken);
  if (safe || stretch || same.empty()) return;
  // The first free slot of the two takes the pair, with the moved token as First; with both in
  // use, no joint is formed.
  for (JointToken& free : joints) {
    if (free.isValid()) continue;
    free = JointToken(aToken, same.front());
    Log::Warning("GAMEPLAY: JOINT-TOKEN: CREATE: Creating new joint token => first={0} second={1}", free.First,
                 free.Second);
    aPlayer.SetJointTokens(joints);
    _manager._sender._sendTokenJoinedEvent(aPlayer, free);
    return;
  }
}

// The kicked flag also marks a seat that has finished, as _ruleHome sets it. A dropped seat still
// counts, because IsActive is not asked: two seats left with one of them dropped keep the match
// open.
std::vector<std::shared_ptr<Player>> MasterRulings::_unfinishedSeats() const {
  std::vector<std::shared_ptr<Player>> unfinished;
  for (const std::shared_ptr<Player>& seat : _manager.Players()) {
    if (seat->Corner() != Corner::None && !seat->IsKicked()) unfinished.push_back(seat);
  }
  return unfinished;
}

void MasterRulings::_rank(Player& aPlayer) {
  // Finishers take the places in order; a seat that left unfinished takes none, and the pot stays whole.
  int rank = ++_manager._turn.ranksAssigned;
  _manager._sender._sendRankingEvent(aPlayer, rank, _manager._getRewardAmountFor(rank),
                                     _manager.Rules()._getExperienceFor(rank));
}

// True means that the end has been sent, so callers must not start another turn. With no
// unfinished seat left, the end goes out without a further rank.
bool MasterRulings::_endWhenOneRemains() {
  std::vector<std::shared_ptr<Player>> unfinished = _unfinishedSeats();
  if (unfinished.size() > 1) return false;
  if (unfinished.size() == 1) _rank(*unfinished.front());
  _manager._sender._sendEndGameEvent();
  return true;
}

void MasterRulings::_ruleHome(Player& aPlayer, int aToken, bool aFinished) {
  // Set before ranking and counting: otherwise the finisher would still count as unfinished. In a
  // two-seat match the finisher takes rank 1, the other seat then takes rank 2, and the end
  // follows.
  if (aFinished) aPlayer.SetIsKicked(true);
  _manager._sender._sendTokenHomeEvent(aPlayer, aToken, aFinished);
  _manager._sender._sendXPGrantedEvent(aPlayer, aToken, C::XPOnHome);
  if (!aFinished) return;
  _rank(aPlayer);
  _endWhenOneRemains();
}

// Judges whether the victim may be taken, not whether the tokens meet; callers test the cell
// themselves. Both tokens must be on the path. A single token cannot take a joint, a joint takes a
// joint without asking for safe tokens, and in the remaining cases the victim must not be among
// its seat's safe tokens.
bool MasterRulings::_killAllowed(const Player& aAttacker, int aAttackToken, const Player& aVictim,
                                 int aVictimToken) const {
  if (!MoveRules::isTokenOnPath(aAttacker, aAttackToken) || !MoveRules::isTokenOnPath(aVictim, aVictimToken)) {
    return false;
  }
  bool attackerJoint = MoveRules::getJointTokenFor(aAttacker, aAttackToken).isValid();
  bool victimJoint = MoveRules::getJointTokenFor(aVictim, aVictimToken).isValid();
  if (victimJoint && !attackerJoint) return false;
  if (attackerJoint && victimJoint) return true;
  std::vector<int> safe = GenericHelpers::getSafeTokens(_manager, aVictim);
  Log::Debug("GAMEPLAY: ACTION: TRY-KILL: victim={0} safeTokens={1}", aVictim.Nickname(), nlohmann::json(safe).dump());
  return !Contains(safe, aVictimToken);
}

// Only reads, and must give the same answer on every device, since each adds the number of victims
// to its pending rulings while the master alone carries the kills out.
std::vector<MasterRulings::Victim> MasterRulings::expectedKills(Player& aAttacker, int aToken) const {
  std::vector<Victim> victims;
  JointToken joint = MoveRules::getJointTokenFor(aAttacker, aToken);
  int attacker = joint.isValid() ? joint.First : aToken;
  for (const std::shared_ptr<Player>& seat : _manager.Players()) {
    if (seat.get() == &aAttacker || seat->Corner() == Corner::None) continue;
    std::vector<int> seen;
    for (int token = 0; token < C::TokenTotal; ++token) {
      if (!_manager.GameState().isOnSameCell(aAttacker, attacker, *seat, token)) continue;
      JointToken victimJoint = MoveRules::getJointTokenFor(*seat, token);
      int pawn = victimJoint.isValid() ? victimJoint.First : token;
      // Both halves of a joint stand on the cell but count as one pawn: for the joint (0, 2),
      // tokens 0 and 2 both lead to pawn 0, which is judged once.
      if (Contains(seen, pawn)) continue;
      seen.push_back(pawn);
      if (_killAllowed(aAttacker, attacker, *seat, pawn)) victims.push_back(Victim{seat, pawn});
    }
  }
  return victims;
}

bool MasterRulings::actionTryKill(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken) {
  if (!_manager.LocalPlayer()->IsMaster()) return false;
  Log::Info("GAMEPLAY: ACTION: TRYKILL: {0}:{1} going after {2}:{3}", aAttacker.Nickname(), aAttackToken,
            aVictim.Nickname(), aVictimToken);
  // Kills are ruled as the move arrives; by the time a move has been shown its victims are in base.
  if (!_killAllowed(aAttacker, aAttackToken, aVictim, aVictimToken)) return false;
  if (!_manager.GameState().isOnSameCell(aAttacker, aAttackToken, aVictim, aVictimToken)) return false;
  _takeToken(aAttacker, aAttackToken, aVictim, aVictimToken);
  return true;
}

// Performs a kill already judged allowed; the token index is not checked here. Taking the joint
// (1, 3) sends tokens 1 and 3 to base and empties the slot, yet adds one kill and grants XPOnKill
// once.
void MasterRulings::_takeToken(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken) {
  Log::Info("GAMEPLAY: ACTION: TRYKILL: {0}:{1} attacking {2}:{3}", aAttacker.Nickname(), aAttackToken,
            aVictim.Nickname(), aVictimToken);
  aAttacker.SetKills(aAttacker.Kills() + 1);
  std::vector<std::int32_t> tokens = aVictim.Tokens();
  tokens[static_cast<std::size_t>(aVictimToken)] = C::LocationBase;
  int slot = MoveRules::getJointTokenIndexFor(aVictim, aVictimToken);
  if (slot >= 0) {
    std::array<JointToken, 2> joints = aVictim.JointTokens();
    tokens[static_cast<std::size_t>(joints[static_cast<std::size_t>(slot)].First)] = C::LocationBase;
    tokens[static_cast<std::size_t>(joints[static_cast<std::size_t>(slot)].Second)] = C::LocationBase;
    joints[static_cast<std::size_t>(slot)] = C::EmptyJointToken;
    aVictim.SetJointTokens(joints);
  }
  // The tokens are edited in a copy and stored in one write, ahead of the event that announces the
  // kill.
  aVictim.SetTokens(tokens);
  _manager._sender._sendKillEvent(aAttacker, aAttackToken, aVictim, aVictimToken);
  _manager._sender._sendXPGrantedEvent(aAttacker, aAttackToken, C::XPOnKill);
}

void MasterRulings::onKillToken(Player& aAttacker) {
  // The extra turn waits for the kill event to arrive. A move with two victims sends two such
  // events, and each brings a turn-begin for the attacker.
  if (IsRuling()) _manager._sender._sendTurnBeginEvent(aAttacker.Corner());
}

void MasterRulings::onTokenHome(Player& aPlayer) {
  // A seat that has brought its last token home is marked kicked by then and gets no extra turn.
  if (IsRuling() && !aPlayer.IsKicked()) _manager._sender._sendTurnBeginEvent(aPlayer.Corner());
}

void MasterRulings::onUndoRoll(Player& aPlayer) {
  if (IsRuling()) _manager._sender._sendTurnBeginEvent(aPlayer.Corner());
}

void MasterRulings::afterDrop(Player& aPlayer) {
  TurnState& turn = _manager._turn;
  // Must be worked out before wasMaster is overwritten on the next line, or the change of master
  // would go unnoticed.
  bool becameMaster = IsRuling() && !turn.wasMaster;
  turn.wasMaster = _manager.LocalPlayer()->IsMaster();
  // The dropped seat stays in the match: only its turn, or a new master's duties, call for a ruling.
  bool turnSeat = aPlayer.Corner() != Corner::None && aPlayer.Corner() == _manager.CurrentTurn();
  // None is passed when the dropped seat did not have the turn, so that _carryOn looks only at the
  // change of master.
  if (turnSeat || becameMaster) _carryOn(turnSeat ? aPlayer.Corner() : Corner::None, becameMaster);
}

void MasterRulings::afterReturn() {
  _manager._turn.wasMaster = _manager.LocalPlayer()->IsMaster();
  // The order matters: _endWhenOneRemains sends events, so it may run only once this device is
  // known to rule a match in play.
  if (!IsRuling() || !_playing() || _endWhenOneRemains()) return;
  std::shared_ptr<Player> current = _manager.CurrentTurnPlayer();
  if (!current || current->IsKicked() || !current->IsActive()) return _nextTurn();
  // What was in flight when the link went is lost: the seat plays its turn again from the start.
  if (current->IsLocal()) current->SetDiceRolls({});
  _manager._sender._sendTurnBeginEvent(current->Corner());
}

// Takes a corner because the seat is already removed. Unlike a drop, a departure lowers the number
// of seats, so the end of the match is tested before the turn goes on.
void MasterRulings::afterDeparture(Corner aCorner) {
  TurnState& turn = _manager._turn;
  bool becameMaster = IsRuling() && !turn.wasMaster;
  turn.wasMaster = _manager.LocalPlayer()->IsMaster();
  if (IsRuling() && _playing() && _endWhenOneRemains()) return;
  _carryOn(aCorner, becameMaster);
}

void MasterRulings::_carryOn(Corner aGoneCorner, bool aBecameMaster) {
  if (!IsRuling() || !_playing()) return;
  const TurnState& turn = _manager.Turn();
  std::shared_ptr<Player> current = _manager.CurrentTurnPlayer();
  bool turnSeatGone = aGoneCorner != Corner::None && aGoneCorner == _manager.CurrentTurn();
  // Moves on when the turn's seat cannot play. A new master also does so when the turn had ended
  // or none had begun, since the old master may have gone before sending the next turn-begin.
  if (turnSeatGone || !current || current->IsKicked() || !current->IsActive() ||
      (aBecameMaster && (turn.turnEnded || turn.turnCorner == Corner::None))) {
    _nextTurn();
  } else if (aBecameMaster && (turn.pendingRulings > 0 || turn.turnCancelled)) {
    // What the old master owed this turn is lost with it: the seat gets its turn again.
    _manager._sender._sendTurnBeginEvent(current->Corner());
  }
}

}  // namespace Kestrune::Ludo::Gameplay
