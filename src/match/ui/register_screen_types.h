#pragma once

namespace engine {
class TypeRegistry;
}

namespace Kestrune::Tumbleyard::UI {

// Makes the screen framework's components and the shared widgets known to a device by name, so that
// scenes can place them.
void RegisterScreenTypes(engine::TypeRegistry& types);

}  // namespace Kestrune::Tumbleyard::UI
