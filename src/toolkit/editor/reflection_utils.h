#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/type_info.h"

namespace CorbelEngine::Utils {

// Editor support: finds component types by name in the device's type registry, where every
// component declares its fields and handlers, and keeps a description of each type it was asked
// about. A game on a device does not use it.
class ReflectionUtils {
 public:
  // What is known of one type: its members by name, the first handler of each name winning.
  struct TypeInformation {
    explicit TypeInformation(const engine::TypeInfo& described);
    const engine::TypeInfo* type;
    std::vector<const engine::HandlerInfo*> methods;
    std::vector<const engine::FieldInfo*> fields;
    std::map<std::string, const engine::HandlerInfo*, std::less<>> methodsCache;
    std::map<std::string, const engine::FieldInfo*, std::less<>> fieldsCache;
  };

  // The registered name itself, else the name inside one of the registry's namespaces (the first
  // part of its dotted names, in the order the types were registered).
  static const engine::TypeInfo* FindType(std::string_view name);
  static const engine::FieldInfo* GetCachedProperty(const engine::TypeInfo& type, std::string_view name);
  static const engine::HandlerInfo* GetCachedMethod(const engine::TypeInfo& type, std::string_view name);
  static const TypeInformation& Describe(const engine::TypeInfo& type);

  // The attributes of one kind that a field, or the type itself, carries.
  template <class A>
  static std::vector<const A*> AttributesOf(const std::vector<std::any>& attributes) {
    std::vector<const A*> found;
    for (const auto& attribute : attributes) {
      if (const A* typed = std::any_cast<A>(&attribute)) found.push_back(typed);
    }
    return found;
  }

  // A value held as any, converted to the target when the inspector's tables know its type exactly:
  // numbers and flags among themselves, vectors, colours, rotations and rectangles among themselves.
  template <class Target>
  static std::optional<Target> Convert(const std::any& value);
};

}  // namespace CorbelEngine::Utils
