/*
 * Builds objects in two passes. CreateObject recurses through the tree, applies object attributes
 * and queues each component in pending_; once the whole tree stands, SetFields works through that
 * queue. A failing step stores its message in error_ and returns false up the calls until Build
 * runs Undo. The lists are not emptied on success, so a second Build on the same builder would go
 * through the first one's entries again.
 */
#include "engine/scene/scene_builder.h"

#include "engine/core/runtime.h"
#include "engine/scene/rect_attributes.h"

namespace engine {

bool SceneBuilder::Build(const SceneNode& container, GameObject* parent, std::string& error) {
  bool built = true;
  for (std::size_t i = 0; built && i < container.children.size(); ++i) {
    const SceneNode& child = container.children[i];
    if (child.tag != "object") {
      built = Fail(child.where, "<" + child.tag + "> is no object; components belong inside an <object>");
      break;
    }
    built = CreateObject(child, parent, true);
  }
  // The queue points into the container's tree, which must stay alive and unmoved until this loop
  // ends.
  for (std::size_t i = 0; built && i < pending_.size(); ++i) built = SetFields(pending_[i]);
  if (!built) {
    Undo();
    error = error_;
    return false;
  }
  // Comes last because no step after it can fail, so Undo never meets a root that was switched on
  // here.
  for (auto [object, active] : activeFlags_) object->SetActive(active);
  return true;
}

// Knows only the ids registered so far; by the time fields are parsed, that is all of them.
GameObject* SceneBuilder::FindObject(std::string_view id) const {
  auto found = ids_.find(std::string(id));
  return found == ids_.end() ? nullptr : found->second.Get();
}

bool SceneBuilder::CreateObject(const SceneNode& node, GameObject* parent, bool top) {
  const std::string* name = node.Find("name");
  const std::string* id = node.Find("id");
  // An object without a name is called by its id, and "Object" when it has neither.
  GameObject& object = runtime_.CreateObject(name != nullptr ? *name : id != nullptr ? *id : "Object", parent);
  if (top) {
    // The top of what is being built sleeps until every field is set; those below it keep their flags.
    roots_.push_back(&object);
    activeFlags_.emplace_back(&object, true);
    object.SetActive(false);
  }
  if (!ApplyObjectAttributes(node, object, top)) return false;
  for (const auto& child : node.children) {
    bool made = child.tag == "object" ? CreateObject(child, &object, false) : AddComponent(child, object);
    if (!made) return false;
  }
  return true;
}

bool SceneBuilder::ApplyObjectAttributes(const SceneNode& node, GameObject& object, bool top) {
  for (const auto& [name, value] : node.attributes) {
    std::string what;
    if (name == "name") continue;
    if (name == "id") {
      // try_emplace refuses an id that is already there, so ids must be unique across everything
      // this builder makes, not just among siblings.
      if (value.empty() || !ids_.try_emplace(value, &object).second) {
        return Fail(node.where, "the id '" + value + "' is empty or used twice");
      }
    } else if (name == "active") {
      if (value != "true" && value != "false") return Fail(node.where, "active is true or false");
      if (top) {
        // The last entry is this object's own: CreateObject has just pushed it and makes the
        // children only after the attributes. The flag is stored rather than applied, since the
        // root has to stay inactive until Build ends.
        activeFlags_.back().second = value == "true";
      } else {
        object.SetActive(value == "true");
      }
    } else if (IsRectAttribute(name)) {
      if (!ApplyRectAttribute(object.Rect(), name, value, what)) return Fail(node.where, what);
    } else {
      return Fail(node.where, "<object> has no attribute '" + name + "'");
    }
  }
  return true;
}

bool SceneBuilder::AddComponent(const SceneNode& node, GameObject& object) {
  // Tested before the type lookup, so that a leftover <use> or <slot> is reported as such and not
  // as an unknown component type.
  if (node.tag == "use" || node.tag == "slot") return Fail(node.where, "<" + node.tag + "> was left unexpanded");
  const TypeInfo* type = runtime_.Types().Find(node.tag);
  if (type == nullptr) return Fail(node.where, "there is no component type <" + node.tag + ">");
  if (!type->create) return Fail(node.where, "<" + node.tag + "> cannot be made on its own");
  pending_.push_back({&node, &object.AddComponent(*type)});
  return true;
}

bool SceneBuilder::SetField(const TypeInfo& type, Component& component, const SceneNode& node, std::string_view field,
                            const FieldInput& input) {
  const FieldInfo* info = type.FindField(field);
  if (info == nullptr) return Fail(node.where, type.name + " has no field '" + std::string(field) + "'");
  std::string error;
  if (!info->parse(&component, input, *this, error)) {
    // The parser's message is kept as it is; going through Fail would put another place in front
    // of it.
    error_ = error;
    return false;
  }
  return true;
}

bool SceneBuilder::SetFields(const Pending& pending) {
  const SceneNode& node = *pending.node;
  const TypeInfo& type = pending.component->Type();
  // For a node at "a.xml:7" and the field text of type Label this gives "a.xml:7: Label.text".
  auto where = [&](std::string_view field) { return node.where + ": " + type.name + "." + std::string(field); };
  for (const auto& [name, value] : node.attributes) {
    // Handled here and not looked up among the type's fields, so a field named "enabled" could not
    // be set by attribute.
    if (name == "enabled") {
      if (value != "true" && value != "false") return Fail(node.where, "enabled is true or false");
      pending.component->SetEnabled(value == "true");
      continue;
    }
    if (!SetField(type, *pending.component, node, name, FieldInput{value, nullptr, where(name)})) return false;
  }
  for (const auto& child : node.children) {
    if (!SetField(type, *pending.component, child, child.tag, FieldInput{std::nullopt, &child, where(child.tag)})) {
      return false;
    }
  }
  // A required field counts as given when it appears as an attribute, even an empty one, or as a
  // child element. This runs after the values are set, so a bad value is reported before a missing
  // one.
  for (const auto& field : type.fields) {
    if (!field.required || node.Find(field.name) != nullptr) continue;
    bool given = false;
    for (const auto& child : node.children) given = given || child.tag == field.name;
    if (!given) return Fail(node.where, type.name + "." + field.name + " must be set");
  }
  return true;
}

bool SceneBuilder::Fail(std::string_view where, std::string_view what) {
  error_ = SceneError(where, what);
  return false;
}

// Leaves error_ alone, because Build copies it out afterwards. Clearing ids_ means TakeIds hands
// out nothing after a failed build.
void SceneBuilder::Undo() {
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) runtime_.DestroyImmediate(**it);
  roots_.clear();
  activeFlags_.clear();
  pending_.clear();
  ids_.clear();
}

}  // namespace engine
