/*
 * Shows the loading screen, then loads the main scene in the background after a short delay,
 * passing progress on each frame.
 */
#include "app/startup/loading_initializator.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "platform/analytics/design_events.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

void LoadingInitializator::Start() {
  GetRuntime().Local<platform::analytics::DesignEvents>().Initialize();
  // The routine started below belongs to this object, which must outlive the scene change.
  GetRuntime().DontDestroyOnLoad(Owner());
  if (_loadingUI) {
    _loadingUI->SetProgressLabel(CorbelEngine::Localization::VoxLocalization::GetValueOf("loading_settings", true));
    _loadingUI->SetProgress(0);
    _loadingUI->Show();
  }
  StartRoutine(LoadMainScene());
}

engine::Routine LoadingInitializator::LoadMainScene() {
  co_await engine::Seconds(kLoadDelay);
  auto load = GetRuntime().Local<engine::SceneLibrary>().LoadSceneAsync(_sceneName);
  while (!load->IsDone()) {
    // Stops at half; the main scene's Initializer sets the later value.
    if (_loadingUI && load->Progress() < 0.5f) _loadingUI->SetProgress(load->Progress());
    co_await engine::NextFrame();
  }
}

}  // namespace app
