/*
 * Reads the calls a scene binds to a widget event from text, writes them back as text and runs
 * them. Parse splits the text, ParseCall takes each piece apart into target, names and argument,
 * and Check compares the result with the type registry. A failure travels up as false with the
 * message in `error`. Only names and handles are stored, so Invoke looks up component and handler
 * anew each time.
 */
#include "engine/ui/callback.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace engine::ui {

namespace {

// Splits at ';' outside quoted text.
std::vector<std::string_view> SplitCalls(std::string_view text) {
  // The pieces are views into `text` and must not outlive it.
  std::vector<std::string_view> pieces;
  bool quoted = false;
  std::size_t start = 0;
  // The extra step past the last character lets the end of the text close a piece as ';' does.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // An escaped character is skipped unseen, so in 'a\';b' neither the inner quote nor the ';'
    // counts and the piece stays whole.
    if (i < text.size() && text[i] == '\\' && quoted) {
      ++i;
      continue;
    }
    if (i < text.size() && text[i] == '\'') quoted = !quoted;
    if (i == text.size() || (text[i] == ';' && !quoted)) {
      auto piece = codec::Trim(text.substr(start, i - start));
      // Blank pieces are dropped, so a trailing ';' does no harm and ParseCall can rely on at
      // least one character.
      if (!piece.empty()) pieces.push_back(piece);
      start = i + 1;
    }
  }
  return pieces;
}

// Gives the text between the outer quotes, or nothing when they are missing or a bare quote stands
// inside.
std::optional<std::string> Unquote(std::string_view text) {
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    // A backslash yields the next character as it is, so \' gives a quote and \n a plain n. The
    // bound keeps the closing quote from being taken as the escaped character.
    if (text[i] == '\\' && i + 2 < text.size())
      ++i;
    else if (text[i] == '\'')
      return std::nullopt;
    out += text[i];
  }
  return out;
}

bool ParseArgument(std::string_view text, const FieldInput& input, const ParseContext& context,
                   HandlerArgument& argument, std::string& error) {
  // Leaves the argument as the empty alternative. "Type.Handler()" therefore passes a fixed
  // nothing, while "Type.Handler" without parentheses passes the event's value.
  if (text.empty()) return true;
  if (text.front() == '\'') {
    auto unquoted = Unquote(text);
    if (!unquoted) return (error = codec::Fail(input, fmt::format("unclosed text in ({})", text)), false);
    argument = *unquoted;
    return true;
  }
  if (text == "true" || text == "false") {
    argument = text == "true";
    return true;
  }
  if (text.front() == '#') {
    GameObject* object = nullptr;
    if (!codec::ParseObjectReference(object, FieldInput{text, nullptr, input.where}, context, error)) return false;
    argument = Handle<GameObject>(object);
    return true;
  }
  int whole = 0;
  // Tried before float, and the whole text must match: "3" becomes an int, while "3.5" stops at
  // the dot and 3000000000 overflows, so both go on to be read as floats.
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (status == std::errc() && end == text.data() + text.size()) {
    argument = whole;
    return true;
  }
  // strtof needs a terminating null, which a view does not promise.
  std::string number(text);
  char* numberEnd = nullptr;
  float real = std::strtof(number.c_str(), &numberEnd);
  // Text left over after the number, as in "1.5x", is refused.
  if (numberEnd != number.c_str() + number.size()) {
    return (error = codec::Fail(input, fmt::format("'{}' is no text, number, true, false or #id", text)), false);
  }
  argument = real;
  return true;
}

bool Accepts(ArgumentKind kind, const HandlerArgument& argument) {
  switch (kind) {
    case ArgumentKind::None:
      return std::holds_alternative<std::monostate>(argument);
    case ArgumentKind::Bool:
      return std::holds_alternative<bool>(argument);
    case ArgumentKind::Int:
      return std::holds_alternative<int>(argument);
    case ArgumentKind::Float:
      // ParseArgument reads "(3)" as an int, so a float handler has to accept an int too.
      return std::holds_alternative<float>(argument) || std::holds_alternative<int>(argument);
    case ArgumentKind::String:
      return std::holds_alternative<std::string>(argument);
    case ArgumentKind::Object:
      return std::holds_alternative<Handle<GameObject>>(argument);
  }
  return false;
}

// Checks the type and handler where a registry is at hand: the target's, or the device loading.
bool Check(const PersistentCall& call, const FieldInput& input, std::string& error) {
  TypeRegistry* types = nullptr;
  if (call.target)
    types = &call.target->GetRuntime().Types();
  else if (Runtime::HasCurrent())
    types = &Runtime::Current().Types();
  // With no registry to ask, the call is accepted unchecked; a wrong name then shows only in
  // Invoke, which skips it.
  if (types == nullptr) return true;
  const TypeInfo* type = types->Find(call.typeName);
  if (type == nullptr) return (error = codec::Fail(input, fmt::format("no component type '{}'", call.typeName)), false);
  const HandlerInfo* handler = type->FindHandler(call.handler);
  if (handler == nullptr) {
    return (error = codec::Fail(input, fmt::format("{} has no handler '{}'", call.typeName, call.handler)), false);
  }
  // A call without a fixed argument is not compared, since the type of the event's value is not
  // known here.
  if (call.argument && !Accepts(handler->argument, *call.argument)) {
    return (error = codec::Fail(input, fmt::format("{}.{} takes another argument", call.typeName, call.handler)),
            false);
  }
  return true;
}

bool ParseCall(std::string_view text, const FieldInput& input, const ParseContext& context, PersistentCall& call,
               std::string& error) {
  call.onOwnObject = text.front() != '#';
  if (!call.onOwnObject) {
    // The first ':' ends the object reference, so an id cannot contain one.
    auto colon = text.find(':');
    if (colon == std::string_view::npos) {
      return (error = codec::Fail(input, fmt::format("'{}' is not #id:Type.Handler", text)), false);
    }
    GameObject* object = nullptr;
    if (!codec::ParseObjectReference(object, FieldInput{text.substr(0, colon), nullptr, input.where}, context, error)) {
      return false;
    }
    call.target = object;
    text = codec::Trim(text.substr(colon + 1));
  }
  std::string_view name = text;
  // The argument runs from the first '(' to the last character, so parentheses inside quoted text
  // belong to it: Set('a)(b') gives 'a)(b'.
  auto open = text.find('(');
  if (open != std::string_view::npos) {
    if (text.back() != ')') return (error = codec::Fail(input, fmt::format("'{}' lacks its ')'", text)), false);
    name = codec::Trim(text.substr(0, open));
    auto argumentText = codec::Trim(text.substr(open + 1, text.size() - open - 2));
    HandlerArgument argument;
    if (!ParseArgument(argumentText, input, context, argument, error)) return false;
    call.argument = argument;
  }
  // Split at the last dot, so a type name may hold dots itself: "a.b.Run" is handler "Run" of type
  // "a.b". A dot at either end would leave a name empty and is refused.
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    return (error = codec::Fail(input, fmt::format("'{}' is not Type.Handler", name)), false);
  }
  call.typeName = std::string(name.substr(0, dot));
  call.handler = std::string(name.substr(dot + 1));
  return Check(call, input, error);
}

std::string FormatArgument(const HandlerArgument& argument) {
  return std::visit(
      [](const auto& value) -> std::string {
        using V = std::decay_t<decltype(value)>;
        // No text here makes Format write "()", which Parse reads back as a fixed empty argument
        // and not as one left out.
        if constexpr (std::is_same_v<V, std::monostate>)
          return "";
        else if constexpr (std::is_same_v<V, bool>)
          return value ? "true" : "false";
        else if constexpr (std::is_same_v<V, std::string>)
          return "'" + value + "'";
        else if constexpr (std::is_same_v<V, Handle<GameObject>>)
          return value ? "#" + value->Name() : "none";
        else
          return fmt::format("{}", value);
      },
      argument);
}

}  // namespace

bool PersistentCalls::Parse(std::string_view text, const FieldInput& input, const ParseContext& context,
                            std::string& error) {
  // The new text replaces the old calls. If a piece fails, the calls before it are already stored.
  calls_.clear();
  for (auto piece : SplitCalls(text)) {
    PersistentCall call;
    if (!ParseCall(piece, input, context, call, error)) return false;
    calls_.push_back(std::move(call));
  }
  return true;
}

void PersistentCalls::CopyFrom(const PersistentCalls& original, const CloneMap& map) {
  // The copied handles still point at the original's objects, so targets and object arguments are
  // then remapped for the clone. Empty handles stay as they are.
  calls_ = original.calls_;
  for (auto& call : calls_) {
    if (call.target) call.target = static_cast<GameObject*>(map.Remap(call.target.Get()));
    if (call.argument) {
      if (auto* object = std::get_if<Handle<GameObject>>(&*call.argument); object != nullptr && *object) {
        *object = static_cast<GameObject*>(map.Remap(object->Get()));
      }
    }
  }
}

std::string PersistentCalls::Format() const {
  std::string text;
  for (const auto& call : calls_) {
    if (!text.empty()) text += "; ";
    // "#?" marks a target that was given but no longer exists, which keeps the call distinct from
    // one on the widget's own object.
    if (!call.onOwnObject) text += (call.target ? "#" + call.target->Name() : std::string("#?")) + ":";
    text += call.typeName + "." + call.handler;
    if (call.argument) text += "(" + FormatArgument(*call.argument) + ")";
  }
  return text;
}

void PersistentCalls::Invoke(GameObject& owner, const HandlerArgument& value) const {
  // Held as a handle because a handler may destroy the owner; later calls on the own object are
  // then skipped.
  Handle<GameObject> self(&owner);
  auto calls = calls_;  // a handler may rebind or destroy the widget
  for (const auto& call : calls) {
    GameObject* target = call.onOwnObject ? self.Get() : call.target.Get();
    if (target == nullptr) continue;
    Component* component = target->GetComponent(call.typeName);
    if (component == nullptr) continue;
    const HandlerInfo* handler = component->Type().FindHandler(call.handler);
    // A fixed argument wins over the event's value.
    if (handler != nullptr) handler->invoke(*component, call.argument ? *call.argument : value);
  }
}

}  // namespace engine::ui
