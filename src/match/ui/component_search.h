#pragma once

#include <string_view>

namespace engine {
class Component;
class GameObject;
class Runtime;
}  // namespace engine

namespace Kestrune::Tumbleyard::UI {

// Searches by the type name a component registers for scenes, for types that live in layers above
// the caller. Only active objects are searched.
engine::Component* FindInActiveTree(const engine::GameObject& root, std::string_view typeName);
engine::Component* FindInLoadedScenes(engine::Runtime& runtime, std::string_view typeName);

}  // namespace Kestrune::Tumbleyard::UI
