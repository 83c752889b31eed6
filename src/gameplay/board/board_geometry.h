#pragma once

#include <optional>

#include "gameplay/rules/types.h"

namespace Kestrune::Ludo::Gameplay {

// The 15 x 15 board, (column, row) from the top-left. Pawns walk clockwise; the bottom-left seat starts
// on (6,13) and ends its loop on (6,14) before its home column; every other seat walks the same path
// turned by quarters.
struct BoardGeometry {
  static constexpr int Size = 15;
  struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
  };

  // The cell of a seat's position; none in base or for a corner without a seat.
  static std::optional<Cell> cellOf(Corner aCorner, int aPosition);
  // The position one cell further along a seat's path; none past home.
  static std::optional<int> nextPosition(int aPosition, bool aHomeAllowed);
  // How many cells a move from one position to the other passes.
  static int moveLength(int aOld, int aNew);
};

}  // namespace Kestrune::Ludo::Gameplay
