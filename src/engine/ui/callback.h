#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"

namespace engine::ui {

// One call a scene binds to a widget's event: a handler declared by a component type, on an
// object of the scene (or the widget's own object), with a fixed argument or the event's value.
struct PersistentCall {
  Handle<GameObject> target;
  bool onOwnObject = false;
  std::string typeName;
  std::string handler;
  std::optional<HandlerArgument> argument;  // none: the event's own value is passed on
};

// The calls written in a scene as "#id:TypeName.Handler", "#id:TypeName.Handler('text')", (3),
// (1.5), (true) or (#otherId), several separated by ';'; without "#id:" the call goes to the
// widget's own object.
class PersistentCalls {
 public:
  bool Parse(std::string_view text, const FieldInput& input, const ParseContext& context, std::string& error);
  void CopyFrom(const PersistentCalls& original, const CloneMap& map);
  std::string Format() const;

  void Add(PersistentCall call) { calls_.push_back(std::move(call)); }
  const std::vector<PersistentCall>& Calls() const { return calls_; }
  // Calls each in order; a target that is gone, or lacks the component or handler, is skipped.
  void Invoke(GameObject& owner, const HandlerArgument& value) const;

 private:
  std::vector<PersistentCall> calls_;
};

template <class V>
HandlerArgument ToHandlerArgument(const V& value) {
  if constexpr (std::is_same_v<V, bool>)
    return value;
  else if constexpr (std::is_integral_v<V>)
    return static_cast<int>(value);
  else if constexpr (std::is_floating_point_v<V>)
    return static_cast<float>(value);
  else if constexpr (std::is_convertible_v<V, std::string>)
    return std::string(value);
  else
    return {};
}

// A widget's event: the calls its scene bound to it, then the listeners code subscribed.
template <class... Args>
class Callback {
  static_assert(sizeof...(Args) <= 1, "a widget event carries one value at most");

 public:
  [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Handler handler) {
    return listeners_.Subscribe(std::move(handler));
  }
  void Invoke(GameObject& owner, Args... args) const {
    HandlerArgument value;
    ((value = ToHandlerArgument(args)), ...);
    persistent_.Invoke(owner, value);
    listeners_.Raise(args...);
  }
  PersistentCalls& Persistent() { return persistent_; }
  const PersistentCalls& Persistent() const { return persistent_; }

 private:
  PersistentCalls persistent_;
  Event<Args...> listeners_;
};

}  // namespace engine::ui

template <class... Args>
struct engine::FieldCodec<engine::ui::Callback<Args...>> {
  static constexpr std::string_view kind = "callback";
  static bool Parse(ui::Callback<Args...>& value, const FieldInput& input, const ParseContext& context,
                    std::string& error) {
    auto text = codec::ValueText(input);
    return value.Persistent().Parse(text.value_or(""), input, context, error);
  }
  static void Copy(const ui::Callback<Args...>& from, ui::Callback<Args...>& to, const CloneMap& map) {
    to.Persistent().CopyFrom(from.Persistent(), map);
  }
  static std::string Format(const ui::Callback<Args...>& value) { return value.Persistent().Format(); }
};
