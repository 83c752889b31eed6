#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"

namespace engine {

class Component;
class GameObject;

// One declared field: how to read it from a scene, copy it into a clone, and show it as text.
// The owner is the component or record that holds the field.
struct FieldInfo {
  std::string name;
  std::string_view kind;
  bool required = false;
  std::function<bool(void* owner, const FieldInput&, const ParseContext&, std::string& error)> parse;
  std::function<void(const void* from, void* to, const CloneMap&)> copy;
  std::function<std::string(const void* owner)> format;
  // Data that tools read about the field (how an inspector groups or explains it); the runtime ignores it.
  std::vector<std::any> attributes;
};

// The one argument a bound handler may take: what a button binding or a named message carries.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>>;

enum class ArgumentKind : std::uint8_t { None, Bool, Int, Float, String, Object };

struct HandlerInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const HandlerArgument&)> invoke;
};

// A component type as scenes, clones, bindings and messages see it.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<std::string> bases;  // names of the declared base types, nearest first
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;  // the bases' first
  std::vector<HandlerInfo> handlers;
  std::uint16_t hooks = 0;
  std::vector<std::any> attributes;  // about the type as a whole, for tools

  const FieldInfo* FindField(std::string_view fieldName) const;
  const HandlerInfo* FindHandler(std::string_view handlerName) const;
  bool IsA(std::string_view typeName) const;
};

// A plain record that is itself declared field by field (an entry of a list on a component).
struct RecordInfo {
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view fieldName) const;
};

}  // namespace engine
