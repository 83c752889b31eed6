/*
 * Builds the description of a component type the first time it is asked for and returns the same
 * object afterwards. Of fills a TypeInfo through TypeBuilder and the type's Describe, then Insert
 * makes it findable by C++ type and by name. Find and All see just the types that Of has already
 * registered; describing a base through Base doesn't register that base.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace engine {

// A component type names itself for scenes with `static constexpr std::string_view kTypeName` and
// declares its fields with `static void Describe(TypeBuilder<Self>&)`.
template <class T>
concept DescribedComponent = std::is_base_of_v<Component, T> && requires(TypeBuilder<T>& builder) {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
  T::Describe(builder);
};

namespace detail {
// The address of an inherited method keeps the class that declares it in its type. So &T::Update
// is a Component member pointer until T or a class between them overrides it, and then the bit is
// set.
template <class T>
std::uint16_t HooksOf() {
  std::uint16_t hooks = 0;
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) hooks |= kHookStart;
  if (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>) hooks |= kHookFocus;
  if (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) hooks |= kHookPause;
  if (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) hooks |= kHookQuit;
  return hooks;
}
}  // namespace detail

// The component types one runtime knows, by name and by C++ type.
class TypeRegistry {
 public:
  template <DescribedComponent T>
  const TypeInfo& Of() {
    auto found = byType_.find(typeid(T));
    if (found != byType_.end()) return *found->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(T::kTypeName);
    info->type = typeid(T);
    // For an abstract type, or one without a default constructor, create stays empty and must be
    // tested before a call.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    info->hooks = detail::HooksOf<T>();
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    return Insert(std::move(info));
  }
  const TypeInfo* Find(std::string_view name) const;
  std::vector<const TypeInfo*> All() const;

 private:
  const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
  // The keys view the name inside each TypeInfo, so a name must not change once inserted.
  std::unordered_map<std::string_view, const TypeInfo*> byName_;
};

}  // namespace engine
