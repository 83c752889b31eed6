/*
 * Checks the root node of a template file and builds a SceneTemplate from it. Read tests the tag,
 * the attributes and the shape of the body before it parses the parameters, and counts the slots
 * last. The body is stored as written, with its placeholders untouched.
 */
#include "engine/scene/scene_template.h"

#include "engine/core/field_codec.h"

namespace engine {

namespace {

int CountSlots(const SceneNode& node) {
  int slots = node.tag == "slot" ? 1 : 0;
  for (const auto& child : node.children) slots += CountSlots(child);
  return slots;
}

bool ReadParameters(const SceneNode& root, SceneTemplate& made, std::string& error) {
  const std::string* params = root.Find("params");
  if (params == nullptr) return true;
  for (std::string_view item : codec::SplitList(*params)) {
    std::size_t equals = item.find('=');
    // The item "label" gives a parameter without a default, and "color=@cream" gives "color" with
    // the default "@cream". The split is at the first '=', so "a=" has an empty default, which
    // still makes the parameter optional.
    SceneTemplate::Parameter parameter{std::string(item.substr(0, equals)), std::nullopt};
    if (equals != std::string_view::npos) parameter.defaultValue = std::string(item.substr(equals + 1));
    if (parameter.name.empty() || made.FindParameter(parameter.name) != nullptr) {
      error = SceneError(root.where, "parameter '" + parameter.name + "' is empty or given twice");
      return false;
    }
    made.parameters.push_back(std::move(parameter));
  }
  return true;
}

}  // namespace

std::optional<SceneTemplate> SceneTemplate::Read(std::string name, const SceneNode& root, std::string& error) {
  if (root.tag != "template") {
    error = SceneError(root.where, "a template file holds <template>");
    return std::nullopt;
  }
  for (const auto& [attribute, value] : root.attributes) {
    if (attribute != "params") {
      error = SceneError(root.where, "<template> has no attribute '" + attribute + "'");
      return std::nullopt;
    }
  }
  // The size test must come first, as the other tests read children[0].
  if (root.children.size() != 1 || (root.children[0].tag != "object" && root.children[0].tag != "use")) {
    error = SceneError(root.where, "a template's body is one <object> or <use>");
    return std::nullopt;
  }
  SceneTemplate made;
  made.name = std::move(name);
  if (!ReadParameters(root, made, error)) return std::nullopt;
  made.body = root.children[0];
  // FillSlot fills just the first slot it finds, so a second one would be left in the expanded
  // tree.
  if (CountSlots(made.body) > 1) {
    error = SceneError(root.where, "a template has one <slot/> at most");
    return std::nullopt;
  }
  return made;
}

const SceneTemplate::Parameter* SceneTemplate::FindParameter(std::string_view parameter) const {
  for (const auto& candidate : parameters) {
    if (candidate.name == parameter) return &candidate;
  }
  return nullptr;
}

}  // namespace engine
