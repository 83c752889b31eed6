#include "gameplay/board/board_geometry.h"

#include <array>

#include "gameplay/rules/constants.h"

namespace Kestrune::Ludo::Gameplay {

using C = Constants;
using Cell = BoardGeometry::Cell;

namespace {

constexpr int kCenter = BoardGeometry::Size / 2;

// One leg of the bottom-left seat's loop: a number of cells from a start, one step apart.
struct Leg {
  Cell from;
  int dx;
  int dy;
  int count;
};

// The loop of the bottom-left seat, from its start cell up the left column of the bottom arm.
constexpr std::array<Leg, 13> kLoop = {{
    {{6, 13}, 0, -1, 5},
    {{5, 8}, -1, 0, 6},
    {{0, 7}, 0, 0, 1},
    {{0, 6}, 1, 0, 6},
    {{6, 5}, 0, -1, 6},
    {{7, 0}, 0, 0, 1},
    {{8, 0}, 0, 1, 6},
    {{9, 6}, 1, 0, 6},
    {{14, 7}, 0, 0, 1},
    {{14, 8}, -1, 0, 6},
    {{8, 9}, 0, 1, 6},
    {{7, 14}, 0, 0, 1},
    {{6, 14}, 0, 0, 1},
}};

Cell LoopCell(int index) {
  for (const Leg& leg : kLoop) {
    if (index < leg.count) return {leg.from.column + leg.dx * index, leg.from.row + leg.dy * index};
    index -= leg.count;
  }
  return kLoop.front().from;
}

// A quarter turn clockwise about the centre.
Cell Turn(Cell cell, int quarters) {
  for (int i = 0; i < quarters; ++i) cell = {2 * kCenter - cell.row, cell.column};
  return cell;
}

int QuartersOf(Corner corner) {
  switch (corner) {
    case Corner::BottomLeft:
      return 0;
    case Corner::TopLeft:
      return 1;
    case Corner::TopRight:
      return 2;
    case Corner::BottomRight:
      return 3;
    case Corner::None:
      break;
  }
  return -1;
}

}  // namespace

std::optional<Cell> BoardGeometry::cellOf(Corner aCorner, int aPosition) {
  int quarters = QuartersOf(aCorner);
  if (quarters < 0 || aPosition <= C::LocationBase || aPosition > C::LocationHome) return std::nullopt;
  if (aPosition <= C::LocationPathEnd) return Turn(LoopCell(aPosition - 1), quarters);
  // Nothing rests on 53: a move into the stretch lands one further, on the column's first cell.
  int step = aPosition == C::LocationHomePathBegin ? 0 : aPosition - C::LocationHomePathBegin - 1;
  return Turn(Cell{kCenter, 13 - step}, quarters);
}

std::optional<int> BoardGeometry::nextPosition(int aPosition, bool aHomeAllowed) {
  if (aPosition >= C::LocationHome) return std::nullopt;
  if (aPosition == C::LocationPathEnd) return aHomeAllowed ? C::LocationHomePathBegin + 1 : C::LocationPathBegin;
  return aPosition + 1;
}

int BoardGeometry::moveLength(int aOld, int aNew) {
  if (aOld < C::LocationHomePathBegin && aNew >= C::LocationHomePathBegin) return aNew - aOld - 1;
  if (aNew < aOld) return aNew - aOld + C::LocationPathLength;
  return aNew - aOld;
}

}  // namespace Kestrune::Ludo::Gameplay
