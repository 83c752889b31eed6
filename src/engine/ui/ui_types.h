#pragma once

#include "engine/core/type_registry.h"

namespace engine::ui {

// Makes every widget type known to a device by name, for scenes and bindings.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine::ui
