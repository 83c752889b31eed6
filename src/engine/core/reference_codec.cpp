/*
 * Resolves a written reference to a scene object through the parse context. The result is cleared
 * before any check, so it is null after a failure as well as after "none"; the return value tells
 * them apart.
 */
#include "engine/core/reference_codec.h"

namespace engine::codec {

bool ParseObjectReference(GameObject*& object, const FieldInput& input, const ParseContext& context,
                          std::string& error) {
  auto text = ValueText(input);
  auto trimmed = text ? Trim(*text) : std::string_view();
  object = nullptr;
  if (trimmed.empty() || trimmed == "none") return true;
  if (trimmed.front() != '#') {
    error = Fail(input, "a reference is written #id");
    return false;
  }
  object = context.FindObject(trimmed.substr(1));
  if (object == nullptr) {
    error = Fail(input, "no object has the id '" + std::string(trimmed.substr(1)) + "'");
    return false;
  }
  return true;
}

}  // namespace engine::codec
