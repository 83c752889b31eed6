#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_system.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_load.h"
#include "engine/scene/scene_source.h"

namespace engine {

class Console;
class GameObject;
class Resources;
class Runtime;
class Scene;

// The device's scenes by name: the XML files of the assets folder and scenes that code builds
// (registered by name, for tests and developer scenes). Loading one replaces the loaded scenes, so
// only objects marked DontDestroyOnLoad stay. Errors name file and line, go to the console and leave
// the scene without any half-built object.
class SceneLibrary final : public FrameSystem {
 public:
  using Builder = std::function<void(Runtime&)>;

  explicit SceneLibrary(Runtime& runtime);
  ~SceneLibrary() override;
  SceneLibrary(const SceneLibrary&) = delete;
  SceneLibrary& operator=(const SceneLibrary&) = delete;

  // A code-built scene; it takes precedence over a file of the same name.
  void Register(std::string name, Builder builder);

  // Now, in this frame. A file that cannot be read leaves the loaded scenes as they are.
  bool LoadScene(std::string_view name, std::string* error = nullptr);
  // Read in the background; the objects are made at the start of a later frame.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

  // A scene is being read in the background. A device on a manual clock holds its time meanwhile, so
  // that how long the reading takes in real time leaves the game's time alone.
  bool Loading() const { return !background_.empty(); }

  // A template's tree made at run time (rows of a list), under the parent or at the active scene's
  // roots. Nothing, with the error, when it cannot be built.
  GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr,
                          const TemplateArguments& arguments = {}, std::string* error = nullptr);

  // Every scene that LoadScene can open: the registered ones and the files of the scenes folder, sorted.
  std::vector<std::string> SceneNames() const;

  // After this frame, what only objects already gone held is let go, and the heap hands back its free
  // pages. Every new scene asks for it; so does a screen whose objects outlive it without a new scene,
  // such as a match ending in the lobby.
  void ReleaseUnusedAfterFrame() { releasePending_ = true; }

  // An object of the last loaded scene file by its id.
  GameObject* FindById(std::string_view id) const;

  Event<Scene&> sceneLoaded;

  void BeforeUpdate() override;
  void EndOfFrame() override;
  // A load in the background is taken in by a frame, and so is a release that was asked for.
  double NextFrameDue() const override;

 private:
  struct Background;
  bool Activate(std::string_view name, const SceneNode* tree, std::string* error);
  void Report(const std::string& error, std::string* out);
  void ReleaseIdleDocuments();

  Runtime& runtime_;
  Resources& resources_;
  Console& console_;
  SceneSource source_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::unique_ptr<Background>> background_;
  SceneIds ids_;
  // The objects of a replaced scene are freed at the end of the frame; what only they held can go in
  // the next one.
  bool releasePending_ = false;
  bool releaseDue_ = false;
  double documentsSweptAt_ = 0;
};

}  // namespace engine
