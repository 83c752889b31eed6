/*
 * Tells whether two tokens share a cell, whether a joint bars a move and whether a move can take a
 * token. A token is first resolved to the pawn that stands for it and then to a board cell, so
 * seats with different paths are compared in the same coordinates. Moves are walked cell by cell
 * against the joints of the seats that _seats returns at that moment; without that function no
 * cell counts as held.
 */
#include "gameplay/board/position_board.h"

#include "gameplay/rules/constants.h"
#include "gameplay/rules/move_rules.h"
#include "gameplay/seats/player.h"

namespace Kestrune::Ludo::Gameplay {

using C = Constants;
using Cell = BoardGeometry::Cell;

int PositionBoard::_pawnOf(const Player& aPlayer, int aToken) {
  JointToken joint = MoveRules::getJointTokenFor(aPlayer, aToken);
  return joint.isValid() ? joint.First : aToken;
}

std::optional<Cell> PositionBoard::_cellOf(const Player& aPlayer, int aToken) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  int pawn = _pawnOf(aPlayer, aToken);
  if (pawn < 0 || static_cast<std::size_t>(pawn) >= tokens.size()) return std::nullopt;
  int position = tokens[static_cast<std::size_t>(pawn)];
  // A token at home has left the board.
  if (position >= C::LocationHome) return std::nullopt;
  return BoardGeometry::cellOf(aPlayer.Corner(), position);
}

bool PositionBoard::isOnSameCell(const Player& aPlayerOne, int aTokenOne, const Player& aPlayerTwo, int aTokenTwo) {
  std::optional<Cell> one = _cellOf(aPlayerOne, aTokenOne);
  std::optional<Cell> two = _cellOf(aPlayerTwo, aTokenTwo);
  // Tokens without a cell never match, so two tokens in base are not on the same cell.
  return one && two && *one == *two;
}

// In Master and Quick a seat without a kill goes round the loop again instead of entering its home
// column.
bool PositionBoard::_homeAllowed(const Player& aPlayer) const {
  return (_type != GameType::Master && _type != GameType::Quick) || aPlayer.Kills() != 0;
}

// aOwner is written only when the answer is true. The joint's first token gives the cell for the
// whole joint.
bool PositionBoard::_holdsJoint(const Cell& aCell, const Player*& aOwner) {
  if (!_seats) return false;
  for (const std::shared_ptr<Player>& seat : _seats()) {
    for (const JointToken& joint : seat->JointTokens()) {
      if (!joint.isValid()) continue;
      std::optional<Cell> cell = _cellOf(*seat, joint.First);
      if (cell && *cell == aCell) {
        aOwner = seat.get();
        return true;
      }
    }
  }
  return false;
}

PositionBoard::Walk PositionBoard::_walk(const Player& aPlayer, int aToken, int aNewPosition) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  int pawn = _pawnOf(aPlayer, aToken);
  if (pawn < 0 || static_cast<std::size_t>(pawn) >= tokens.size()) return {};
  int position = tokens[static_cast<std::size_t>(pawn)];
  // The skipped position 53 is not counted: from 50 to 55 is four steps, over 51, 52, 54 and 55.
  int steps = BoardGeometry::moveLength(position, aNewPosition);
  bool movingJoint = MoveRules::getJointTokenFor(aPlayer, aToken).isValid();
  bool homeAllowed = _homeAllowed(aPlayer);
  Walk walk;
  for (int step = 1; step <= steps; ++step) {
    std::optional<int> next = BoardGeometry::nextPosition(position, homeAllowed);
    if (!next) return {};
    position = *next;
    std::optional<Cell> cell = BoardGeometry::cellOf(aPlayer.Corner(), position);
    if (!cell) return {};
    const Player* owner = nullptr;
    bool last = step == steps;
    // Any joint on the way blocks, the seat's own included. The one exception is the last cell,
    // where a moving joint may land on another seat's joint.
    if (_holdsJoint(*cell, owner) && !(last && movingJoint && owner != &aPlayer)) {
      walk.blocked = true;
      return walk;
    }
    walk.end = cell;
  }
  return walk;
}

bool PositionBoard::isBlockedByJointToken(const Player& aPlayer, int aToken, int aNewPosition) {
  return _walk(aPlayer, aToken, aNewPosition).blocked;
}

bool PositionBoard::canKillToken(const Player& aPlayerAttaker, int aTokenAttaker, const Player& aPlayerTarget,
                                 int aTokenTarget, int aNewPosition) {
  if (MoveRules::isTokenOnStaticSafe(aPlayerTarget, _pawnOf(aPlayerTarget, aTokenTarget))) return false;
  Walk walk = _walk(aPlayerAttaker, aTokenAttaker, aNewPosition);
  std::optional<Cell> target = _cellOf(aPlayerTarget, aTokenTarget);
  if (walk.blocked || !walk.end || !target || *walk.end != *target) return false;
  // A single token falls to any attacker that gets there, a joint only to another joint. This also
  // holds when no seats are set and _walk sees no joints.
  if (!MoveRules::getJointTokenFor(aPlayerTarget, aTokenTarget).isValid()) return true;
  return MoveRules::getJointTokenFor(aPlayerAttaker, aTokenAttaker).isValid();
}

}  // namespace Kestrune::Ludo::Gameplay
