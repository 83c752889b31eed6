#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/board/board_geometry.h"
#include "gameplay/rules/game_state.h"

namespace Kestrune::Ludo::Gameplay {

// The board's answers computed from the seats' positions alone, so that every device that holds the
// same positions gives the same answers whatever it shows.
class PositionBoard : public IGameState {
 public:
  using Seats = std::function<std::vector<std::shared_ptr<Player>>()>;

  explicit PositionBoard(GameType aType, Seats aSeats = {}) : _type(aType), _seats(std::move(aSeats)) {}
  void SetSeats(Seats aSeats) { _seats = std::move(aSeats); }

  bool isOnSameCell(const Player& aPlayerOne, int aTokenOne, const Player& aPlayerTwo, int aTokenTwo) override;
  bool isBlockedByJointToken(const Player& aPlayer, int aToken, int aNewPosition) override;
  bool canKillToken(const Player& aPlayerAttaker, int aTokenAttaker, const Player& aPlayerTarget, int aTokenTarget,
                    int aNewPosition) override;

 private:
  struct Walk {
    bool blocked = false;
    std::optional<BoardGeometry::Cell> end;  // none when the walk runs past the path's end
  };

  // The pawn that stands for a token: its own, or its joint's first.
  static int _pawnOf(const Player& aPlayer, int aToken);
  static std::optional<BoardGeometry::Cell> _cellOf(const Player& aPlayer, int aToken);
  Walk _walk(const Player& aPlayer, int aToken, int aNewPosition);
  bool _holdsJoint(const BoardGeometry::Cell& aCell, const Player*& aOwner);
  bool _homeAllowed(const Player& aPlayer) const;

  GameType _type;
  Seats _seats;
};

}  // namespace Kestrune::Ludo::Gameplay
