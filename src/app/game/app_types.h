#pragma once

#include "engine/core/type_registry.h"

namespace app {

// The application controller's own components, for scenes to place.
void RegisterAppTypes(engine::TypeRegistry& types);

}  // namespace app
