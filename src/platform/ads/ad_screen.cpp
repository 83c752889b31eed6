#include "platform/ads/ad_screen.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"

namespace platform::ads {

void AdScreen::Begin(const LoadedAd& /*ad*/) {
  End();
  std::string error;
  engine::GameObject* root = runtime_.Local<engine::SceneLibrary>().Instantiate("platform/ad", nullptr, {}, &error);
  // Without the art the video still plays and pays, unseen.
  if (root == nullptr) return;
  runtime_.DontDestroyOnLoad(*root);
  shown_ = root;
}

void AdScreen::End() {
  if (auto* shown = shown_.Get()) runtime_.Destroy(*shown);
  shown_ = nullptr;
}

}  // namespace platform::ads
