#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace CorbelEngine {

// Counts the loads of its scene and, once the count reaches the threshold, fades in a popup asking
// for a rating. Yes and Never stop the asking for good; Later starts the count again. The count is
// kept in the stored preferences, -1 meaning never again.
class RateUsManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "RateUsManager";
  static void Describe(engine::TypeBuilder<RateUsManager>& t) {
    t.Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs)
        .Field("iOSURL", &RateUsManager::iOSURL)
        .Field("ANDROIDURL", &RateUsManager::ANDROIDURL)
        .Field("btnYes", &RateUsManager::btnYes)
        .Field("btnLater", &RateUsManager::btnLater)
        .Field("btnNever", &RateUsManager::btnNever)
        .Field("popupCanvasGroup", &RateUsManager::popupCanvasGroup)
        .Handler("OnYes", &RateUsManager::OnYes)
        .Handler("OnLater", &RateUsManager::OnLater)
        .Handler("OnNever", &RateUsManager::OnNever);
  }
  static constexpr std::string_view NUM_OF_LEVEL_PLAYED = "___NUM_OF_LEVEL_PLAYED___";
  static constexpr float kFadeSeconds = 1;

  void Awake() override;
  void OnYes();
  void OnLater() { Answer(0); }
  void OnNever() { Answer(-1); }

  // Set in the scene.
  int NumberOfLevelPlayedToShowRateUs = 2;
  std::string iOSURL;
  std::string ANDROIDURL;
  engine::Handle<engine::ui::Button> btnYes;
  engine::Handle<engine::ui::Button> btnLater;
  engine::Handle<engine::ui::Button> btnNever;
  engine::Handle<engine::ui::CanvasGroup> popupCanvasGroup;

 private:
  void Answer(int stored);

  std::vector<engine::Subscription> answers_;
};

}  // namespace CorbelEngine
