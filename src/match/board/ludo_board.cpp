/*
 * Builds the board's squares as child objects on waking and gives each pawn its walk over them.
 * Squares are found by column and row, so seats whose walks overlap share the same objects, while
 * homes are kept by corner. Pawns come last, since their paths point at objects that must exist by
 * then.
 */
#include "match/board/ludo_board.h"

#include <fmt/format.h>

#include "match/board/ludo_path_object_controller.h"
#include "match/board/ludo_pawn_controller.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

constexpr std::array<BoardCorner, 4> kCorners = {BoardCorner::BottomLeft, BoardCorner::TopLeft, BoardCorner::TopRight,
                                                 BoardCorner::BottomRight};

// A seat's start square and the star eight squares on; the rules hold the same list as positions.
bool IsSafe(int trackIndex) {
  // Track index 21 is safe: 21 % 13 is 8, the star of the second quarter.
  const int inQuarter = trackIndex % BoardGeometry::kQuarterLength;
  return inQuarter == 0 || inQuarter == 8;
}

LudoPathObjectController* CellOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<LudoPathObjectController>() : nullptr;
}

}  // namespace

void LudoBoard::Awake() {
  // One counter numbers the 52 track squares and then six squares for each corner, 0 to 75, which
  // puts them ahead of children already on the board.
  int sibling = 0;
  const auto& track = BoardGeometry::Track();
  for (int i = 0; i < BoardGeometry::kTrackLength; ++i) {
    MakeCell(fmt::format("Cell {},{}", track[i].column, track[i].row), track[i], IsSafe(i)).SetSiblingIndex(sibling++);
  }
  for (BoardCorner corner : kCorners) {
    const auto path = BoardGeometry::Path(corner);
    // Runs over path indices 51 to 55, the home column. The entries before are track squares
    // already made, and index 56 is the home, made below.
    for (int i = BoardGeometry::kTrackLength - 1; i < BoardGeometry::kPathLength - 1; ++i) {
      MakeCell(fmt::format("Cell {},{}", path[i].column, path[i].row), path[i], false).SetSiblingIndex(sibling++);
    }
    const BoardCell home = path.back();
    engine::GameObject& made = MakeCell(fmt::format("Home {}", static_cast<int>(corner)), home, false);
    made.SetSiblingIndex(sibling++);
    // MakeCell() records every square by position; taking the home out again leaves it reachable
    // through homes_ alone.
    cells_.erase({home.column, home.row});
    homes_[static_cast<int>(corner)] = &made;
  }
  for (LudoPawnController* pawn : Owner().GetComponentsInChildren<LudoPawnController>(true)) AttachPawn(*pawn);
}

engine::GameObject& LudoBoard::MakeCell(std::string name, BoardCell cell, bool safe) {
  engine::GameObject& object = GetRuntime().CreateObject(std::move(name), &Owner());
  auto& rect = object.Rect();
  // Anchors and pivot sit in the middle because CellCentre() measures from the board's centre to
  // the square's centre.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({cellSize, cellSize});
  rect.SetAnchoredPosition(BoardGeometry::CellCentre(cell, cellSize));
  auto& square = object.AddComponent<LudoPathObjectController>();
  square.isProtectedPlace = safe;
  square.stackSpread = stackSpread;
  cells_[{cell.column, cell.row}] = &object;
  return object;
}

void LudoBoard::AttachPawn(LudoPawnController& pawn) const {
  const BoardCorner corner = pawn.Corner();
  const auto squares = BoardGeometry::Path(corner);
  // The path is rebuilt from empty and gets one entry for each step, null where no square is
  // found, so that an index keeps its meaning.
  pawn.path.clear();
  for (std::size_t i = 0; i + 1 < squares.size(); ++i) {
    auto found = cells_.find({squares[i].column, squares[i].row});
    pawn.path.push_back(found != cells_.end() ? found->second : nullptr);
  }
  auto home = homes_.find(static_cast<int>(corner));
  pawn.path.push_back(home != homes_.end() ? home->second : nullptr);
  // This square isn't on the pawn's own path: the bottom-left seat walks track indices 0 to 50 and
  // has 51 as its extra, while the top-left seat has (13 + 51) % 52 = 12.
  const BoardCell extra = BoardGeometry::ExtraCell(corner);
  auto found = cells_.find({extra.column, extra.row});
  pawn.circulatPointExtra = found != cells_.end() ? found->second : nullptr;
}

// Null for a position off the track and home columns, home squares included.
LudoPathObjectController* LudoBoard::Cell(BoardCell cell) const {
  auto found = cells_.find({cell.column, cell.row});
  return found != cells_.end() ? CellOf(found->second) : nullptr;
}

LudoPathObjectController* LudoBoard::Home(BoardCorner corner) const {
  auto found = homes_.find(static_cast<int>(corner));
  return found != homes_.end() ? CellOf(found->second) : nullptr;
}

}  // namespace Kestrune::Tumbleyard::UI
