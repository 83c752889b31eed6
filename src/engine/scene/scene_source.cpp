/*
 * Turns names under scenes/ into checked and fully expanded node trees. A request fetches the
 * palette first, then hands the nodes to a TemplateExpander, which calls back into FindTemplate
 * for the templates it meets. The palette and template caches are shared between threads under one
 * mutex. That mutex is held only to look up or store an entry, never while a file is read or
 * parsed.
 */
#include "engine/scene/scene_source.h"

#include "engine/assets/resources.h"
#include "engine/scene/xml_reader.h"

namespace engine {

std::optional<SceneNode> SceneSource::ReadFile(std::string_view name, std::string& error) {
  const std::string file = std::string(kFolder) + std::string(name) + ".xml";
  std::string reason;
  auto text = resources_.Bytes(file, &reason);
  if (!text) {
    error = file + ": " + reason;
    return std::nullopt;
  }
  return ReadSceneXml(*text, file, error);
}

// The returned pointer stays good as long as the source does, because palette_ is filled once and
// not replaced afterwards.
const Palette* SceneSource::GetPalette(std::string& error) {
  {
    std::lock_guard lock(mutex_);
    if (palette_) return &*palette_;
  }
  // When the palette's bytes can't be had, this default Palette is cached and no error is raised.
  // A palette that is there but doesn't parse fails the call and isn't cached.
  std::optional<Palette> read = Palette{};
  std::string ignored;
  if (resources_.Bytes(std::string(kFolder) + std::string(kPalette) + ".xml", &ignored)) {
    auto root = ReadFile(kPalette, error);
    read = root ? Palette::Read(*root, error) : std::nullopt;
    if (!read) return nullptr;
  }
  std::lock_guard lock(mutex_);
  // Another thread may have stored its palette during the read; the first one stays, since
  // pointers to it may already be in use.
  if (!palette_) palette_ = std::move(read);
  return &*palette_;
}

std::shared_ptr<const SceneTemplate> SceneSource::FindTemplate(std::string_view name, std::string& error) {
  {
    std::lock_guard lock(mutex_);
    auto found = templates_.find(name);
    if (found != templates_.end()) return found->second;
  }
  std::string missing;
  // Probing first lets an unknown name be reported as a missing template, while faults inside the
  // file keep the message from ReadFile.
  if (!resources_.Bytes(std::string(kFolder) + std::string(name) + ".xml", &missing)) {
    error = "there is no template '" + std::string(name) + "' (" + missing + ")";
    return nullptr;
  }
  auto root = ReadFile(name, error);
  if (!root) return nullptr;
  auto read = SceneTemplate::Read(std::string(name), *root, error);
  if (!read) return nullptr;
  auto made = std::make_shared<const SceneTemplate>(std::move(*read));
  std::lock_guard lock(mutex_);
  // If two threads read the same template, try_emplace keeps the first and both get that one.
  return templates_.try_emplace(std::string(name), std::move(made)).first->second;
}

std::optional<SceneNode> SceneSource::ReadScene(std::string_view name, std::string& error) {
  const Palette* palette = GetPalette(error);
  if (palette == nullptr) return std::nullopt;
  auto root = ReadFile(name, error);
  if (!root) return std::nullopt;
  if (root->tag != "scene") {
    error = SceneError(root->where, "a scene file holds <scene>");
    return std::nullopt;
  }
  // The name may be left out, but if written it must equal the requested name.
  for (const auto& [attribute, value] : root->attributes) {
    if (attribute != "name" || value != name) {
      error = SceneError(root->where, "<scene> takes only name=\"" + std::string(name) + "\"");
      return std::nullopt;
    }
  }
  SceneNode expanded;
  TemplateExpander expander(*this, *palette);
  if (!expander.ExpandScene(*root, expanded, error)) return std::nullopt;
  return expanded;
}

std::optional<SceneNode> SceneSource::ReadTemplate(std::string_view name, const TemplateArguments& arguments,
                                                   std::string& error) {
  const Palette* palette = GetPalette(error);
  if (palette == nullptr) return std::nullopt;
  SceneNode holder;
  holder.tag = "template";
  holder.where = std::string(name);
  // The expander fills this empty child in place.
  holder.children.emplace_back();
  TemplateExpander expander(*this, *palette);
  if (!expander.ExpandTemplate(name, arguments, holder.children.back(), error)) return std::nullopt;
  return holder;
}

}  // namespace engine
