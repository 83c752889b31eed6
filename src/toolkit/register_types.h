#pragma once

namespace engine {
class TypeRegistry;
}

namespace CorbelEngine {

// Makes the toolkit's components known by name, so that scenes can place them.
void RegisterToolkitTypes(engine::TypeRegistry& types);

}  // namespace CorbelEngine
