/*
 * Turns the members and methods a type names in its static Describe into type-erased entries that
 * work on void pointers, components and variants. Each builder writes straight into the info it
 * was given, so the order of the calls becomes the order of the entries. Reading, copying and
 * formatting are left to the FieldCodec of the member's type. A described record gets such a codec
 * here, so records can be fields themselves.
 */
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/type_info.h"

namespace engine {

namespace detail {

// The lambdas capture just the member pointer, so one FieldInfo serves every instance. The void
// pointers must hold the address of an Owner, because static_cast from void makes no adjustment
// and no check.
template <class Owner, class V>
FieldInfo MakeField(std::string name, V Owner::*member, bool required) {
  FieldInfo field;
  field.name = std::move(name);
  field.kind = FieldCodec<V>::kind;
  field.required = required;
  field.parse = [member](void* owner, const FieldInput& input, const ParseContext& context, std::string& error) {
    return FieldCodec<V>::Parse(static_cast<Owner*>(owner)->*member, input, context, error);
  };
  field.copy = [member](const void* from, void* to, const CloneMap& map) {
    FieldCodec<V>::Copy(static_cast<const Owner*>(from)->*member, static_cast<Owner*>(to)->*member, map);
  };
  field.format = [member](const void* owner) {
    return FieldCodec<V>::Format(static_cast<const Owner*>(owner)->*member);
  };
  return field;
}

template <class A>
constexpr ArgumentKind ArgumentKindOf() {
  using Plain = std::remove_cvref_t<A>;
  // bool counts as integral in the standard traits, so it must be tested first or it would be
  // reported as Int. These branches and those in ConvertArgument have to stay in step.
  if constexpr (std::is_same_v<Plain, bool>)
    return ArgumentKind::Bool;
  else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>)
    return ArgumentKind::Int;
  else if constexpr (std::is_floating_point_v<Plain>)
    return ArgumentKind::Float;
  else if constexpr (std::is_same_v<Plain, std::string>)
    return ArgumentKind::String;
  else
    return ArgumentKind::Object;
}

// Reads a component-typed handler argument off the bound object.
template <class A>
A ComponentArgument(const HandlerArgument& argument);

// For plain values, an argument of another alternative becomes false, zero or an empty string.
// Only int to float crosses kinds: 3 reaches a float handler as 3.0, while 2.5 sent to an int
// handler arrives as 0.
template <class A>
A ConvertArgument(const HandlerArgument& argument) {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, bool>) {
    auto* value = std::get_if<bool>(&argument);
    return value != nullptr && *value;
  } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
    auto* value = std::get_if<int>(&argument);
    return static_cast<Plain>(value != nullptr ? *value : 0);
  } else if constexpr (std::is_floating_point_v<Plain>) {
    if (auto* value = std::get_if<float>(&argument)) return static_cast<Plain>(*value);
    auto* whole = std::get_if<int>(&argument);
    return static_cast<Plain>(whole != nullptr ? *whole : 0);
  } else if constexpr (std::is_same_v<Plain, std::string>) {
    auto* value = std::get_if<std::string>(&argument);
    return value != nullptr ? *value : std::string();
  } else {
    return ComponentArgument<A>(argument);
  }
}

}  // namespace detail

// What a component type's static Describe(TypeBuilder<Self>&) uses to declare itself, once:
// its fields and handlers serve scene loading, bindings, clones, named messages and tools alike.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Declares the fields and handlers of a base type too; call it first.
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Base(std::string baseName) {
    // The base's builder shares info_, so its entries land in the same lists. Its own bases are in
    // place before baseName goes to the front: for C over B over A, A is inserted first, then B
    // before it, giving B, A.
    TypeBuilder<B> base(info_);
    B::Describe(base);
    info_.bases.insert(info_.bases.begin(), std::move(baseName));
    return *this;
  }

  // Owner is deduced apart from T because the address of an inherited member has the type of the
  // class that declares it.
  template <class Owner, class V>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Field(std::string name, V Owner::*member) {
    info_.fields.push_back(detail::MakeField<Owner, V>(std::move(name), member, false));
    return *this;
  }
  // A field that every scene must set.
  template <class Owner, class V>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Required(std::string name, V Owner::*member) {
    info_.fields.push_back(detail::MakeField<Owner, V>(std::move(name), member, true));
    return *this;
  }

  // Data for tools: about the field declared last, or about the type.
  TypeBuilder& Attribute(std::any attribute) {
    // back() needs at least one field, so a Field or Required call has to come first.
    info_.fields.back().attributes.push_back(std::move(attribute));
    return *this;
  }
  TypeBuilder& TypeAttribute(std::any attribute) {
    info_.attributes.push_back(std::move(attribute));
    return *this;
  }

  template <class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Handler(std::string name, void (Owner::*method)()) {
    // The cast goes down to T before going to Owner, since Owner may be a base of T that is
    // unrelated to Component.
    info_.handlers.push_back({std::move(name), ArgumentKind::None, [method](Component& self, const HandlerArgument&) {
                                (static_cast<Owner&>(static_cast<T&>(self)).*method)();
                              }});
    return *this;
  }
  template <class Owner, class A>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Handler(std::string name, void (Owner::*method)(A)) {
    info_.handlers.push_back(
        {std::move(name), detail::ArgumentKindOf<A>(), [method](Component& self, const HandlerArgument& argument) {
           (static_cast<Owner&>(static_cast<T&>(self)).*method)(detail::ConvertArgument<A>(argument));
         }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

// The same for plain records: static void Describe(RecordBuilder<Self>&).
template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordInfo& info) : info_(info) {}
  template <class V>
  RecordBuilder& Field(std::string name, V R::*member) {
    info_.fields.push_back(detail::MakeField<R, V>(std::move(name), member, false));
    return *this;
  }
  template <class V>
  RecordBuilder& Required(std::string name, V R::*member) {
    info_.fields.push_back(detail::MakeField<R, V>(std::move(name), member, true));
    return *this;
  }

 private:
  RecordInfo& info_;
};

template <class R>
concept DescribedRecord = requires(RecordBuilder<R>& builder) {
  R::Describe(builder);
};

template <class R>
const RecordInfo& RecordInfoOf() {
  // Built on the first call and shared from then on; a local static is initialised once even when
  // threads race. Describing a field of record type doesn't need that record's info yet, only
  // calling its codec does.
  static const RecordInfo info = [] {
    RecordInfo built;
    RecordBuilder<R> builder(built);
    R::Describe(builder);
    return built;
  }();
  return info;
}

namespace codec {
bool ParseRecord(const RecordInfo& info, void* record, const FieldInput& input, const ParseContext& context,
                 std::string& error);
}

// Records are read from a child element whose attributes (or child elements) name their fields.
template <DescribedRecord R>
struct FieldCodec<R> {
  static constexpr std::string_view kind = "record";
  static bool Parse(R& value, const FieldInput& input, const ParseContext& context, std::string& error) {
    return codec::ParseRecord(RecordInfoOf<R>(), &value, input, context, error);
  }
  static void Copy(const R& from, R& to, const CloneMap& map) {
    for (const auto& field : RecordInfoOf<R>().fields) field.copy(&from, &to, map);
  }
  static std::string Format(const R& value) {
    std::string text = "{";
    for (const auto& field : RecordInfoOf<R>().fields) {
      // A size above 1 means a field already follows the brace: two fields give {a: 1, b: 2}, none
      // give {}.
      if (text.size() > 1) text += ", ";
      text += field.name + ": " + field.format(&value);
    }
    return text + "}";
  }
};

}  // namespace engine
