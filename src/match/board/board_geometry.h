#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/field_codec.h"

namespace Kestrune::Tumbleyard::UI {

// A square of the 15 x 15 board: column and row from the top-left, 0-based.
struct BoardCell {
  int column = 0;
  int row = 0;
  bool operator==(const BoardCell&) const = default;
};

// The corners of the board as the screen shows them, in the order a pawn passes them: each is the
// one before turned a quarter clockwise, so its value is the number of quarter turns from BottomLeft.
enum class BoardCorner { BottomLeft, TopLeft, TopRight, BottomRight };

// The board's squares and every seat's walk over them. The bottom-left seat's walk is the model;
// the other seats walk the same squares turned by quarters about the centre.
class BoardGeometry {
 public:
  static constexpr int kSize = 15;
  static constexpr int kTrackLength = 52;
  static constexpr int kHomeColumnLength = 5;
  // The track but its last square, the home column and the home square.
  static constexpr int kPathLength = kTrackLength - 1 + kHomeColumnLength + 1;
  static constexpr int kQuarterLength = kTrackLength / 4;

  // The loop of track squares, clockwise from the bottom-left seat's start square.
  static const std::array<BoardCell, kTrackLength>& Track();
  // The seat's squares in walking order: 51 track squares from its start, its home column, its home.
  static std::array<BoardCell, kPathLength> Path(BoardCorner corner);
  // The last track square of the seat's loop, just before its start, which only a circling pawn visits.
  static BoardCell ExtraCell(BoardCorner corner);
  static BoardCell Turn(BoardCell cell, int quarters);
  // The centre of a square relative to the board's centre, y growing downwards.
  static glm::vec2 CellCentre(BoardCell cell, float cellSize);
};

}  // namespace Kestrune::Tumbleyard::UI

template <>
struct engine::EnumNames<Kestrune::Tumbleyard::UI::BoardCorner> {
  static constexpr std::array<std::string_view, 4> names = {"BottomLeft", "TopLeft", "TopRight", "BottomRight"};
};
