#pragma once

namespace engine {
class TypeRegistry;
}

namespace Kestrune::Tumbleyard {

// The match controller's components, so that the match scene can hold them.
void RegisterControllerTypes(engine::TypeRegistry& types);

}  // namespace Kestrune::Tumbleyard
