#pragma once

namespace engine {

class TypeRegistry;

// Makes every component type of the engine known by name, so that scenes can use them.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
