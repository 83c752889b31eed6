/*
 * Expands <use> elements recursively into plain object trees. ExpandObjects walks the object level
 * and sends each use to ExpandUse, which binds the arguments, expands the template's body in a
 * scope of its own, prefixes ids, applies root attributes and fills the slot, in that order.
 * Attribute values and text below the scene's root pass through Substitute, which handles
 * placeholders and then the palette. Failures leave their message in error_, which the two public
 * methods copy out.
 */
#include "engine/scene/template_expander.h"

#include <array>
#include <set>

namespace engine {

namespace {

// What a <use> says about the template's root rather than to its parameters.
constexpr std::array<std::string_view, 10> kRootAttributes{"id",   "name",  "anchors",  "pivot",  "position",
                                                           "size", "scale", "rotation", "active", "keepDirection"};

// BindArguments skips these names, so a use can't pass a value to a template parameter that bears
// one of them.
bool IsRootAttribute(std::string_view name) {
  for (auto root : kRootAttributes) {
    if (root == name) return true;
  }
  return false;
}

// '.' and '~' belong to ids because expansion itself creates ids such as "play.label" and "~1",
// and an outer template must read those whole when it prefixes them again.
bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == '~';
}

void CollectIds(const SceneNode& node, std::set<std::string, std::less<>>& ids) {
  if (node.tag == "object") {
    if (const std::string* id = node.Find("id")) ids.insert(*id);
  }
  for (const auto& child : node.children) CollectIds(child, ids);
}

// "#label" (alone, or as an item of a list, or before ":handler", or as a handler's argument) becomes
// "#play.label" when the template itself declares "label".
std::string RewriteReferences(const std::string& value, const std::set<std::string, std::less<>>& ids,
                              const std::string& rootId, const std::string& oldRootId) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += value[i];
    // A '#' starts a reference only at the beginning or after a space, a comma or '(', so "a#b" is
    // copied unchanged. The '#' itself is already in the output here.
    if (value[i] != '#' || (i > 0 && value[i - 1] != ' ' && value[i - 1] != ',' && value[i - 1] != '(')) continue;
    std::size_t end = i + 1;
    while (end < value.size() && IsIdCharacter(value[end])) ++end;
    // With rootId "play" and oldRootId "root", "#label:press" has end at 6 and the id "label", so
    // the output becomes "#play.label" and copying goes on at ':'. "#root" becomes just "#play".
    std::string id = value.substr(i + 1, end - i - 1);
    // An id the template doesn't declare points outside it and keeps its spelling.
    if (ids.count(id) == 0) continue;
    out += rootId;
    if (id != oldRootId) out.append(".").append(id);
    // The loop's own increment then lands on the first character after the id.
    i = end - 1;
  }
  return out;
}

// The set holds the ids from before the renaming and isn't changed on the way, so a reference is
// rewritten correctly whether its object comes earlier or later in the tree.
void PrefixIds(SceneNode& node, const std::set<std::string, std::less<>>& ids, const std::string& rootId,
               const std::string& oldRootId) {
  for (auto& [name, value] : node.attributes) {
    if (name == "id" && node.tag == "object") {
      value = value == oldRootId ? rootId : std::string(rootId).append(".").append(value);
    } else {
      value = RewriteReferences(value, ids, rootId, oldRootId);
    }
  }
  node.text = RewriteReferences(node.text, ids, rootId, oldRootId);
  for (auto& child : node.children) PrefixIds(child, ids, rootId, oldRootId);
}

// Searches depth first and replaces the first slot with the content, moving the nodes out of the
// vector. On false the content is untouched, so the caller can still test whether it was empty.
bool FillSlot(SceneNode& node, std::vector<SceneNode>& content) {
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (node.children[i].tag == "slot") {
      // Erasing first and inserting at the same index keeps the content at the slot's place among
      // its siblings. Empty content simply removes the slot.
      node.children.erase(node.children.begin() + static_cast<std::ptrdiff_t>(i));
      node.children.insert(node.children.begin() + static_cast<std::ptrdiff_t>(i),
                           std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
      return true;
    }
    if (FillSlot(node.children[i], content)) return true;
  }
  return false;
}

}  // namespace

// The root's attributes are copied as written, without substitution. The empty Scope makes braces
// plain text and turns a <slot/> into an error.
bool TemplateExpander::ExpandScene(const SceneNode& scene, SceneNode& out, std::string& error) {
  out = SceneNode{};
  out.tag = scene.tag;
  out.where = scene.where;
  out.attributes = scene.attributes;
  bool expanded = ExpandObjects(scene, out, Scope{}, 0);
  if (!expanded) error = error_;
  return expanded;
}

// Builds a <use> in memory so that code and files take the same path. Arguments named like a root
// attribute, such as "position", therefore land on the template's root.
bool TemplateExpander::ExpandTemplate(std::string_view name, const TemplateArguments& arguments, SceneNode& out,
                                      std::string& error) {
  SceneNode use;
  use.tag = "use";
  use.where = std::string(name);
  use.Set("template", std::string(name));
  for (const auto& [parameter, value] : arguments) use.Set(parameter, value);
  bool expanded = ExpandUse(use, out, Scope{}, 0);
  if (!expanded) error = error_;
  return expanded;
}

// Depth grows with each <use>, not with nested objects, so plain object trees may be deeper than
// kMaxDepth.
bool TemplateExpander::ExpandObjects(const SceneNode& from, SceneNode& into, const Scope& scope, int depth) {
  for (const auto& child : from.children) {
    SceneNode made;
    if (child.tag == "use") {
      if (!ExpandUse(child, made, scope, depth + 1)) return false;
    } else if (child.tag == "slot") {
      if (scope.owner == nullptr) {
        error_ = SceneError(child.where, "<slot/> belongs in a template");
        return false;
      }
      // The slot stays in the tree until the ExpandUse call for the owning template fills or
      // removes it. One written among a use's children travels into the inner template's slot and
      // is filled from there.
      made = child;
    } else if (child.tag == "object") {
      // CopyData stops before an object's children, which may be uses or objects and so go through
      // ExpandObjects.
      if (!CopyData(child, made, scope) || !ExpandObjects(child, made, scope, depth)) return false;
    } else if (!CopyData(child, made, scope)) {
      return false;
    }
    into.children.push_back(std::move(made));
  }
  return true;
}

// An element below the object level (a component's fields, a record): attributes substituted,
// children copied the same way.
bool TemplateExpander::CopyData(const SceneNode& from, SceneNode& into, const Scope& scope) {
  into.tag = from.tag;
  into.where = from.where;
  for (const auto& [name, value] : from.attributes) {
    auto substituted = Substitute(value, from.where, scope);
    if (!substituted) return false;
    into.attributes.emplace_back(name, std::move(*substituted));
  }
  auto text = Substitute(from.text, from.where, scope);
  if (!text) return false;
  into.text = std::move(*text);
  if (from.tag == "object") return true;  // its children are expanded, not copied
  for (const auto& child : from.children) {
    SceneNode data;
    if (!CopyData(child, data, scope)) return false;
    into.children.push_back(std::move(data));
  }
  return true;
}

// Values written on the use are substituted in the scope of the use, so "{label}" there means a
// parameter of the enclosing template, not of the one being called.
bool TemplateExpander::BindArguments(const SceneNode& use, const SceneTemplate& made, const Scope& scope,
                                     TemplateArguments& arguments) {
  for (const auto& [name, value] : use.attributes) {
    if (name == "template" || IsRootAttribute(name)) continue;
    if (made.FindParameter(name) == nullptr) {
      error_ = SceneError(use.where, "template '" + made.name + "' has no parameter '" + name + "'");
      return false;
    }
    auto substituted = Substitute(value, use.where, scope);
    if (!substituted) return false;
    arguments[name] = std::move(*substituted);
  }
  for (const auto& parameter : made.parameters) {
    if (arguments.count(parameter.name) != 0) continue;
    if (!parameter.defaultValue) {
      error_ = SceneError(use.where, "template '" + made.name + "' needs '" + parameter.name + "'");
      return false;
    }
    // Defaults go through the palette alone, so a default can't refer to another parameter.
    auto substituted = palette_.Resolve(*parameter.defaultValue, use.where, error_);
    if (!substituted) return false;
    arguments[parameter.name] = std::move(*substituted);
  }
  return true;
}

bool TemplateExpander::ExpandUse(const SceneNode& use, SceneNode& out, const Scope& scope, int depth) {
  // A use directly in a scene has depth 1, so a chain of 16 passes and the 17th fails. Without
  // this limit a template that uses itself would recurse without end.
  if (depth > kMaxDepth) {
    error_ =
        SceneError(use.where, "templates nest deeper than " + std::to_string(kMaxDepth) + "; is one using itself?");
    return false;
  }
  const std::string* name = use.Find("template");
  if (name == nullptr) {
    error_ = SceneError(use.where, "<use> needs template=\"...\"");
    return false;
  }
  std::string reason;
  auto made = source_.FindTemplate(*name, reason);
  if (!made) {
    // The reason is wrapped with the place of the use, which tells the reader which element asked
    // for the template.
    error_ = SceneError(use.where, reason);
    return false;
  }
  TemplateArguments arguments;
  if (!BindArguments(use, *made, scope, arguments)) return false;

  // The body is expanded on its own first, so that only its ids take the prefix, not the use's children.
  SceneNode holder;
  // The scope holds plain pointers; the shared pointer and the local map outlive it within this
  // call.
  const Scope inner{made.get(), &arguments};
  // ExpandObjects works on children, hence the wrapper. It also lets a body that is itself a <use>
  // expand. As Read admits only one <object> or <use>, the holder ends up with exactly one child.
  SceneNode wrapper;
  wrapper.children.push_back(made->body);
  if (!ExpandObjects(wrapper, holder, inner, depth)) return false;
  out = std::move(holder.children.front());

  // Inner uses are already expanded here, so their ids gain a further prefix: "ok.label" inside a
  // use called "play" becomes "play.ok.label".
  std::set<std::string, std::less<>> ids;
  CollectIds(out, ids);
  // A use's id may name a parameter of the template it sits in, as a template's own ids may.
  std::optional<std::string> ownId;
  if (const std::string* written = use.Find("id")) {
    ownId = Substitute(*written, use.where, scope);
    if (!ownId) return false;
  }
  // The counter belongs to this expander, so generated ids such as "~1" are distinct within one
  // expander and start over in the next.
  const std::string rootId = ownId ? *ownId : "~" + std::to_string(++anonymousUses_);
  const std::string* oldRoot = out.Find("id");
  // The conditional yields a copy of the old id. That matters, because PrefixIds overwrites this
  // attribute while it still compares other ids with the old value.
  PrefixIds(out, ids, rootId, oldRoot != nullptr ? *oldRoot : std::string());
  // Applied after the prefixing, because these values were written outside the template and their
  // references must not be matched against its ids.
  for (const auto& [attribute, value] : use.attributes) {
    if (!IsRootAttribute(attribute)) continue;
    auto substituted = Substitute(value, use.where, scope);
    if (!substituted) return false;
    out.Set(attribute, std::move(*substituted));
  }
  // Covers the use without an id, whose template root may have had none either.
  out.Set("id", rootId);

  // The children belong to the caller: they expand in its scope, and are inserted after the
  // prefixing so that their ids stay as the caller wrote them.
  SceneNode content;
  if (!ExpandObjects(use, content, scope, depth)) return false;
  // FillSlot runs even without children, since an unused slot has to be removed. Only children
  // with nowhere to go are an error.
  if (!FillSlot(out, content.children) && !content.children.empty()) {
    error_ = SceneError(use.where, "template '" + made->name + "' has no <slot/> for children");
    return false;
  }
  return true;
}

std::optional<std::string> TemplateExpander::Substitute(const std::string& value, const std::string& where,
                                                        const Scope& scope) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::size_t end = i + 1;
    while (end < value.size() && IsIdCharacter(value[end]) && value[end] != '.' && value[end] != '~') ++end;
    // A placeholder is a closed pair of braces around letters, digits, '_' or '-', not starting
    // with a digit. "{0}" and "{}" therefore stay as text.
    bool placeholder = value[i] == '{' && end > i + 1 && end < value.size() && value[end] == '}' &&
                       !(value[i + 1] >= '0' && value[i + 1] <= '9');
    if (!placeholder || scope.arguments == nullptr) {
      out += value[i];
      continue;
    }
    std::string parameter = value.substr(i + 1, end - i - 1);
    auto found = scope.arguments->find(parameter);
    if (found == scope.arguments->end()) {
      error_ = SceneError(where, "template '" + scope.owner->name + "' has no parameter '" + parameter + "'");
      return std::nullopt;
    }
    // In "Hi {label}!" the brace is at 3 and end at 9, so the argument replaces positions 3 to 9
    // and copying resumes at '!'. Inserted text isn't scanned again for placeholders.
    out += found->second;
    i = end;
  }
  // The palette comes last, so that a colour name assembled from arguments is resolved too.
  return palette_.Resolve(out, where, error_);
}

}  // namespace engine
