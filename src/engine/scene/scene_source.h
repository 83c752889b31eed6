#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/palette.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/template_expander.h"

namespace engine {

class Resources;

// The scene files of the assets folder: scenes/NAME.xml, the templates they use (by their path
// under scenes/, e.g. "kit/green-button") and the palette (scenes/kit/palette.xml). Reads and
// expands without touching scene objects, from any thread; templates and the palette are read once.
class SceneSource final : public TemplateSource {
 public:
  static constexpr std::string_view kFolder = "scenes/";
  static constexpr std::string_view kPalette = "kit/palette";

  explicit SceneSource(Resources& resources) : resources_(resources) {}

  // The scene as its objects: every template expanded. Nothing, with "file:line: what", on an error.
  std::optional<SceneNode> ReadScene(std::string_view name, std::string& error);
  // One template, expanded with the arguments, as a tree whose only child is its root object.
  std::optional<SceneNode> ReadTemplate(std::string_view name, const TemplateArguments& arguments, std::string& error);

  std::shared_ptr<const SceneTemplate> FindTemplate(std::string_view name, std::string& error) override;

 private:
  std::optional<SceneNode> ReadFile(std::string_view name, std::string& error);
  const Palette* GetPalette(std::string& error);

  Resources& resources_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const SceneTemplate>, std::less<>> templates_;
  std::optional<Palette> palette_;
};

}  // namespace engine
