#include "match/board/board_geometry.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

constexpr int kCentre = BoardGeometry::kSize / 2;

// A straight line of squares.
struct Run {
  BoardCell from;
  BoardCell step;
  int count;
};

// The bottom-left quarter of the loop: up the left lane of the bottom arm, out along the lower lane
// of the left arm, and round its tip. The loop is this quarter and its three turns.
constexpr std::array<Run, 3> kQuarterRuns = {{
    {{6, 13}, {0, -1}, 5},
    {{5, 8}, {-1, 0}, 6},
    {{0, 7}, {0, -1}, 2},
}};

// The bottom-left seat's home column runs up the bottom arm's middle lane; its home is the square
// of the centre that points at it.
constexpr Run kHomeColumn = {{7, 13}, {0, -1}, BoardGeometry::kHomeColumnLength};
constexpr BoardCell kHome = {7, 8};

std::array<BoardCell, BoardGeometry::kTrackLength> MakeTrack() {
  std::array<BoardCell, BoardGeometry::kQuarterLength> quarter{};
  int filled = 0;
  for (const Run& run : kQuarterRuns) {
    for (int i = 0; i < run.count; ++i) {
      quarter[filled++] = {run.from.column + i * run.step.column, run.from.row + i * run.step.row};
    }
  }
  std::array<BoardCell, BoardGeometry::kTrackLength> track{};
  for (int turns = 0; turns < 4; ++turns) {
    for (int i = 0; i < BoardGeometry::kQuarterLength; ++i) {
      track[turns * BoardGeometry::kQuarterLength + i] = BoardGeometry::Turn(quarter[i], turns);
    }
  }
  return track;
}

int Offset(BoardCorner corner) { return static_cast<int>(corner) * BoardGeometry::kQuarterLength; }

}  // namespace

const std::array<BoardCell, BoardGeometry::kTrackLength>& BoardGeometry::Track() {
  static const std::array<BoardCell, kTrackLength> track = MakeTrack();
  return track;
}

BoardCell BoardGeometry::Turn(BoardCell cell, int quarters) {
  for (int i = 0; i < ((quarters % 4) + 4) % 4; ++i) {
    // A quarter clockwise on screen, where rows grow downwards.
    cell = {kCentre - (cell.row - kCentre), kCentre + (cell.column - kCentre)};
  }
  return cell;
}

std::array<BoardCell, BoardGeometry::kPathLength> BoardGeometry::Path(BoardCorner corner) {
  std::array<BoardCell, kPathLength> path{};
  const int offset = Offset(corner);
  for (int i = 0; i < kTrackLength - 1; ++i) path[i] = Track()[(offset + i) % kTrackLength];
  const int quarters = static_cast<int>(corner);
  for (int i = 0; i < kHomeColumn.count; ++i) {
    const BoardCell cell{kHomeColumn.from.column + i * kHomeColumn.step.column,
                         kHomeColumn.from.row + i * kHomeColumn.step.row};
    path[kTrackLength - 1 + i] = Turn(cell, quarters);
  }
  path[kPathLength - 1] = Turn(kHome, quarters);
  return path;
}

BoardCell BoardGeometry::ExtraCell(BoardCorner corner) {
  return Track()[(Offset(corner) + kTrackLength - 1) % kTrackLength];
}

glm::vec2 BoardGeometry::CellCentre(BoardCell cell, float cellSize) {
  return {static_cast<float>(cell.column - kCentre) * cellSize, static_cast<float>(cell.row - kCentre) * cellSize};
}

}  // namespace Kestrune::Tumbleyard::UI
