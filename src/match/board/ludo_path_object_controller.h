#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "match/board/cell_layout.h"

namespace Kestrune::Tumbleyard::UI {

class LudoPawnController;

// A square of the board and the pawns standing on it, in the order they arrived. Which squares are
// safe is the rules' business; the flag is only what the scene says of the square.
class LudoPathObjectController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LudoPathObjectController";
  static void Describe(engine::TypeBuilder<LudoPathObjectController>& t) {
    t.Field("isProtectedPlace", &LudoPathObjectController::isProtectedPlace)
        .Field("stackSpread", &LudoPathObjectController::stackSpread);
  }

  // Appends without a check for duplicates, as arrivals are counted.
  void addPawn(LudoPawnController& pawn);
  // Removes the first occurrence.
  void removePawn(const LudoPawnController& pawn);
  bool contains(const LudoPawnController& pawn) const;
  // The pawns still alive, in arrival order.
  std::vector<LudoPawnController*> Pawns() const;
  std::size_t PawnCount() const { return Pawns().size(); }

  bool isProtectedPlace = false;
  // How far apart pawns sharing the square stand (see CellLayout).
  float stackSpread = CellLayout::kSpread;

 private:
  std::vector<engine::Handle<LudoPawnController>> pawns_;
};

}  // namespace Kestrune::Tumbleyard::UI
