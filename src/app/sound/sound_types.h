#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

// Makes the sound layer's components known to scenes by name.
void RegisterSoundTypes(engine::TypeRegistry& types);

}  // namespace app
