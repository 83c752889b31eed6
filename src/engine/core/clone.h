#pragma once

namespace engine {

class GameObject;
class Runtime;

// Copies an object and its subtree: declared fields are copied, and references that point inside the
// original tree point at the matching part of the copy. The copy wakes only once it is complete.
GameObject& CloneTree(Runtime& runtime, const GameObject& original, GameObject* parent);

}  // namespace engine
