/*
 * Awake hides the popup, wires the buttons, then uses the stored count to choose between switching
 * the object off and fading the popup in. Each button handler goes through Answer, which saves the
 * new count and fades the popup out.
 */
#include "toolkit/components/rate_us_manager.h"

#include "engine/prefs/preferences.h"
#include "toolkit/components/link_opening.h"
#include "toolkit/corbel.h"
#include "toolkit/extensions/canvas_group_extensions.h"

namespace CorbelEngine {

void RateUsManager::Awake() {
  engine::ui::CanvasGroup* popup = popupCanvasGroup.Get();
  if (popup != nullptr) popup->SetAlpha(0);
  // Buttons left unset in the scene are skipped.
  const auto answer = [this](engine::Handle<engine::ui::Button>& button, void (RateUsManager::*handler)()) {
    if (button) answers_.push_back(button->OnClick().Subscribe([this, handler] { (this->*handler)(); }));
  };
  answer(btnYes, &RateUsManager::OnYes);
  answer(btnLater, &RateUsManager::OnLater);
  answer(btnNever, &RateUsManager::OnNever);

  auto& prefs = GetRuntime().Local<engine::Preferences>();
  const int played = prefs.GetInt(NUM_OF_LEVEL_PLAYED, 0);
  if (played == -1) {
    Owner().SetActive(false);
    return;
  }
  // With a threshold of 2, a stored 0 becomes 1 and the popup stays hidden; the next load finds 1,
  // and 1 + 1 is not below 2, so it shows.
  if (played + 1 < NumberOfLevelPlayedToShowRateUs) {
    prefs.SetInt(NUM_OF_LEVEL_PLAYED, played + 1);
    Owner().SetActive(false);
  } else if (popup != nullptr) {
    // The count stays: a popup left unanswered shows again next time.
    Extensions::CanvasGroupExtensions::DOFadeIn(*popup, kFadeSeconds)->Start();
  }
  prefs.Save();
}

void RateUsManager::OnYes() {
  Answer(-1);
  if (!ANDROIDURL.empty()) LinkOpening::Current().open(ANDROIDURL);
}

void RateUsManager::Answer(int stored) {
  auto& prefs = GetRuntime().Local<engine::Preferences>();
  prefs.SetInt(NUM_OF_LEVEL_PLAYED, stored);
  prefs.Save();
  if (engine::ui::CanvasGroup* popup = popupCanvasGroup.Get()) {
    Extensions::CanvasGroupExtensions::DOFadeOut(*popup, kFadeSeconds)->Start();
  }
}

}  // namespace CorbelEngine
