#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace CorbelEngine {

// A scene named in a scene file; it reads as its name wherever a name is wanted.
struct Scene {
  std::string sceneName;

  static void Describe(engine::RecordBuilder<Scene>& r) { r.Field("sceneName", &Scene::sceneName); }
  const std::string& SceneName() const { return sceneName; }
  operator const std::string&() const { return sceneName; }  // NOLINT(google-explicit-constructor)
};

// Loads a scene through the hub after a delay, by a call or by itself before its first frame.
class SceneLoader : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SceneLoader";
  static void Describe(engine::TypeBuilder<SceneLoader>& t) {
    t.Field("scene", &SceneLoader::scene)
        .Field("delay", &SceneLoader::delay)
        .Field("loadOnStart", &SceneLoader::loadOnStart)
        .Handler("Load", &SceneLoader::Load);
  }

  void Load();
  void Start() override;

 private:
  Scene scene;
  float delay = 0;  // never below 0
  bool loadOnStart = false;
};

}  // namespace CorbelEngine
