/*
 * Lets fields hold handles to scene objects and components: parsing resolves a written reference,
 * copying redirects it through the clone map, and formatting gives a name. Both codecs share one
 * object lookup, and the component codec then searches the object found. A separate helper turns a
 * message's argument into the pointer a handler takes.
 */
#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/runtime.h"

namespace engine {

namespace codec {
// "#id" names an object of the scene; an empty text or "none" names nothing.
bool ParseObjectReference(GameObject*& object, const FieldInput& input, const ParseContext& context,
                          std::string& error);
}  // namespace codec

template <>
struct FieldCodec<Handle<GameObject>> {
  static constexpr std::string_view kind = "object";
  static bool Parse(Handle<GameObject>& value, const FieldInput& input, const ParseContext& context,
                    std::string& error) {
    GameObject* object = nullptr;
    if (!codec::ParseObjectReference(object, input, context, error)) return false;
    // Reached only after a successful parse, so a failed one leaves the previous value in place.
    value = object;
    return true;
  }
  static void Copy(const Handle<GameObject>& from, Handle<GameObject>& to, const CloneMap& map) {
    // A handle whose target is gone reads as empty and is copied as null without asking the map.
    to = from ? static_cast<GameObject*>(map.Remap(from.Get())) : nullptr;
  }
  static std::string Format(const Handle<GameObject>& value) { return value ? value->Name() : "none"; }
};

// A reference to a component: the object named, and its first component of that type.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Handle<T>> {
  static constexpr std::string_view kind = "component";
  static bool Parse(Handle<T>& value, const FieldInput& input, const ParseContext& context, std::string& error) {
    GameObject* object = nullptr;
    if (!codec::ParseObjectReference(object, input, context, error)) return false;
    // Naming nothing is a valid value, and it must be handled before the component lookup
    // dereferences the object.
    if (object == nullptr) {
      value = nullptr;
      return true;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
      error = codec::Fail(input, "'" + object->Name() + "' has no " + std::string(T::kTypeName));
      return false;
    }
    value = component;
    return true;
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& map) {
    // The map's result is checked at run time: anything that is not a T leaves the copy empty.
    to = from ? dynamic_cast<T*>(map.Remap(from.Get())) : nullptr;
  }
  static std::string Format(const Handle<T>& value) { return value ? value->Name() : "none"; }
};

namespace detail {
template <class A>
A ComponentArgument(const HandlerArgument& argument) {
  static_assert(std::is_pointer_v<A>, "a handler takes a component by pointer");
  using T = std::remove_cv_t<std::remove_pointer_t<A>>;
  const auto* object = std::get_if<Handle<GameObject>>(&argument);
  // Yields null both for an argument of another kind and for a handle whose object is gone, so a
  // handler must expect null; a missing component may do the same below.
  if (object == nullptr || !*object) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return object->Get();
  } else {
    return (*object)->template GetComponent<T>();
  }
}
}  // namespace detail

}  // namespace engine
