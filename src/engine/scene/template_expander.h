#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/palette.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/scene_template.h"

namespace engine {

// Where an expansion finds the kit's templates, by name ("kit/green-button").
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  virtual std::shared_ptr<const SceneTemplate> FindTemplate(std::string_view name, std::string& error) = 0;
};

using TemplateArguments = std::map<std::string, std::string, std::less<>>;

// Turns a scene as written into the objects it stands for: every <use template="..."> becomes the
// template's tree, with its parameters substituted, the use's own id, name and rectangle on the
// template's root, and the use's children in the template's <slot/>. Ids inside a template are
// prefixed with the use's id ("play.label") and references among them follow, so that every use
// stays unique. Palette names ("@ink") become colours everywhere.
class TemplateExpander {
 public:
  static constexpr int kMaxDepth = 16;  // templates using templates; deeper is taken for a loop

  TemplateExpander(TemplateSource& source, const Palette& palette) : source_(source), palette_(palette) {}

  bool ExpandScene(const SceneNode& scene, SceneNode& out, std::string& error);
  // One template on its own, as code builds it at run time.
  bool ExpandTemplate(std::string_view name, const TemplateArguments& arguments, SceneNode& out, std::string& error);

 private:
  struct Scope {
    const SceneTemplate* owner = nullptr;  // none: the scene file itself, where braces are plain text
    const TemplateArguments* arguments = nullptr;
  };

  bool ExpandObjects(const SceneNode& from, SceneNode& into, const Scope& scope, int depth);
  bool CopyData(const SceneNode& from, SceneNode& into, const Scope& scope);
  bool ExpandUse(const SceneNode& use, SceneNode& out, const Scope& scope, int depth);
  bool BindArguments(const SceneNode& use, const SceneTemplate& made, const Scope& scope, TemplateArguments& arguments);
  std::optional<std::string> Substitute(const std::string& value, const std::string& where, const Scope& scope);

  TemplateSource& source_;
  const Palette& palette_;
  int anonymousUses_ = 0;
  std::string error_;
};

}  // namespace engine
