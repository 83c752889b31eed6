#pragma once

namespace engine {
class TypeRegistry;
}

namespace Kestrune::Tumbleyard::UI {

// Makes the board's components known by name, so that scenes can use them.
void RegisterBoardTypes(engine::TypeRegistry& types);

}  // namespace Kestrune::Tumbleyard::UI
