/*
 * Registers the board, its path squares and its pawns with the type registry that the caller hands
 * in, one call for each type.
 */
#include "match/board/register_board_types.h"

#include "engine/core/type_registry.h"
#include "match/board/ludo_board.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/board/ludo_pawn_controller.h"

namespace Kestrune::Tumbleyard::UI {

void RegisterBoardTypes(engine::TypeRegistry& types) {
  types.Of<LudoBoard>();
  types.Of<LudoPathObjectController>();
  types.Of<LudoPawnController>();
}

}  // namespace Kestrune::Tumbleyard::UI
