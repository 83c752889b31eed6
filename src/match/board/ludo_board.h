#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/core/engine.h"
#include "match/board/board_geometry.h"
#include "match/board/cell_layout.h"

namespace Kestrune::Tumbleyard::UI {

class LudoPathObjectController;
class LudoPawnController;

// The squares of the board as scene objects, and each pawn's walk over them. The squares are made
// from the board's geometry when the board wakes, as children of its object, so that squares and
// pawns (its other children) share one space; every pawn below it then gets its seat's walk.
class LudoBoard : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LudoBoard";
  static void Describe(engine::TypeBuilder<LudoBoard>& t) {
    t.Field("cellSize", &LudoBoard::cellSize).Field("stackSpread", &LudoBoard::stackSpread);
  }

  void Awake() override;

  // Gives a pawn its corner's squares in walking order and its extra square.
  void AttachPawn(LudoPawnController& pawn) const;
  // The track or home-column square, or a corner's home; none for a square off the walks.
  LudoPathObjectController* Cell(BoardCell cell) const;
  LudoPathObjectController* Home(BoardCorner corner) const;
  float CellSize() const { return cellSize; }

 private:
  engine::GameObject& MakeCell(std::string name, BoardCell cell, bool safe);

  float cellSize = 68;
  float stackSpread = CellLayout::kSpread;
  std::map<std::pair<int, int>, engine::Handle<engine::GameObject>> cells_;
  std::map<int, engine::Handle<engine::GameObject>> homes_;
};

}  // namespace Kestrune::Tumbleyard::UI
