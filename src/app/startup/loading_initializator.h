#pragma once

#include <string>
#include <string_view>

#include "app/startup/loading_ui.h"
#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace app {

// The first scene: it shows the loading screen at once and brings the main scene in behind it. The
// loading screen stays for the main scene, which takes it over.
class LoadingInitializator : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadingInitializator";
  static constexpr double kLoadDelay = 0.5;
  static void Describe(engine::TypeBuilder<LoadingInitializator>& t) {
    t.Required("loadingUI", &LoadingInitializator::_loadingUI).Field("sceneName", &LoadingInitializator::_sceneName);
  }

  void Start() override;

 private:
  engine::Routine LoadMainScene();

  engine::Handle<LoadingUI> _loadingUI;
  std::string _sceneName = "Main";
};

}  // namespace app
