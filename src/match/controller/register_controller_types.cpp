/*
 * Registers GameController with the engine's type registry, which is all this function does.
 */
#include "match/controller/register_controller_types.h"

#include "engine/core/type_registry.h"
#include "match/controller/game_controller.h"

namespace Kestrune::Tumbleyard {

void RegisterControllerTypes(engine::TypeRegistry& types) { types.Of<GameController>(); }

}  // namespace Kestrune::Tumbleyard
