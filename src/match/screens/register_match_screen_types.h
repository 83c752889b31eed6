#pragma once

namespace engine {
class TypeRegistry;
}

namespace Kestrune::Tumbleyard::UI {

// The components of the match screen, its seats, the ranking and the in-match dialogs.
void RegisterMatchScreenTypes(engine::TypeRegistry& types);

}  // namespace Kestrune::Tumbleyard::UI
