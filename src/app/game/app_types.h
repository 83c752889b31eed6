#pragma once

#include "engine/core/type_registry.h"

namespace app {

// The application's components, for scenes to place.
void RegisterAppTypes(engine::TypeRegistry& types);

}  // namespace app
