#pragma once

namespace engine {
class TypeRegistry;
}

namespace Kestrune::Tumbleyard::Staging {

// The components of the developers' own scenes, beside the game's.
void RegisterDeveloperTypes(engine::TypeRegistry& types);

}  // namespace Kestrune::Tumbleyard::Staging
