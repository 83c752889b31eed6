#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

// Every component that the game's scenes may place, from the engine up to the app.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace app
