/*
 * Keeps a square's pawns as handles compared by address, so an entry whose pawn is gone matches
 * nobody and lookups need no cleanup first.
 */
#include "match/board/ludo_path_object_controller.h"

#include <algorithm>

#include "match/board/ludo_pawn_controller.h"

namespace Kestrune::Tumbleyard::UI {

void LudoPathObjectController::addPawn(LudoPawnController& pawn) { pawns_.emplace_back(&pawn); }

// A pawn listed twice stays listed once; an absent one changes nothing.
void LudoPathObjectController::removePawn(const LudoPawnController& pawn) {
  auto found = std::find_if(pawns_.begin(), pawns_.end(), [&pawn](const auto& held) { return held.Get() == &pawn; });
  if (found != pawns_.end()) pawns_.erase(found);
}

bool LudoPathObjectController::contains(const LudoPawnController& pawn) const {
  return std::any_of(pawns_.begin(), pawns_.end(), [&pawn](const auto& held) { return held.Get() == &pawn; });
}

// Entries of dead pawns are skipped here, not erased.
std::vector<LudoPawnController*> LudoPathObjectController::Pawns() const {
  std::vector<LudoPawnController*> alive;
  for (const auto& held : pawns_) {
    if (LudoPawnController* pawn = held.Get()) alive.push_back(pawn);
  }
  return alive;
}

}  // namespace Kestrune::Tumbleyard::UI
