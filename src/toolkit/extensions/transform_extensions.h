#pragma once

#include "engine/core/game_object.h"
#include "toolkit/extensions/extensions.h"

namespace CorbelEngine::Extensions {

struct TransformExtensions {
  // Some ancestor holds it; the node itself is not asked.
  template <class Predicate>
  static bool TrueForAnyParent(const engine::GameObject& node, Predicate predicate) {
    for (const engine::GameObject* up = node.Parent(); up != nullptr; up = up->Parent()) {
      if (predicate(*up)) return true;
    }
    return false;
  }
  // Every ancestor holds it: true for a root.
  template <class Predicate>
  static bool TrueForAllParent(const engine::GameObject& node, Predicate predicate) {
    return !TrueForAnyParent(node, Extensions::Not(std::move(predicate)));
  }
};

}  // namespace CorbelEngine::Extensions
