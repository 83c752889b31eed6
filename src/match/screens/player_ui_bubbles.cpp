/*
 * Shows a seat's chat bubbles, its XP animation and its power-up panel. The text bubble and the
 * emoji bubble share one hide routine: each show call closes the other bubble, fills and opens its
 * own, then restarts the countdown that ends in HideChat. The power-up panel is driven by one
 * tween played forwards to open and backwards to close, with a stored flag for the state last
 * asked for.
 */
#include "match/screens/player_ui.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

using CorbelEngine::Localization::VoxLocalization;

namespace {

constexpr std::string_view kAnimation = "animation";

void Close(const engine::Handle<engine::tween::TweenAnimation>& bubble) {
  if (bubble) bubble->DOPlayBackwards();
}

void Open(const engine::Handle<engine::tween::TweenAnimation>& bubble) {
  if (bubble) bubble->DORestart();
}

}  // namespace

void PlayerUI::ShowChatText(std::string aMessage) {
  Close(_emojiShowTween);
  if (_chatText) _chatText->SetText(std::move(aMessage));
  Open(_chatTextShowTween);
  ScheduleHideChat();
}

void PlayerUI::ShowAnimatedEmoji(std::shared_ptr<const engine::figure::FigureData> anim) {
  Close(_chatTextShowTween);
  // The still picture is emptied first, because the figure and the picture share the emoji bubble.
  if (_emoji) _emoji->setImage("");
  if (_emojiSkeletonGraphic) {
    _emojiSkeletonGraphic->SetData(std::move(anim));
    _emojiSkeletonGraphic->Initialize(true);
    _emojiSkeletonGraphic->State().SetAnimation(LudoPawnController::kFigureTrack, kAnimation, true);
  }
  Open(_emojiShowTween);
  ScheduleHideChat();
}

void PlayerUI::ShowEmoji(std::string aURL) {
  Close(_chatTextShowTween);
  if (_emoji) _emoji->setImage(std::move(aURL));
  Open(_emojiShowTween);
  ScheduleHideChat();
}

void PlayerUI::HideChat() {
  // Both bubbles are closed without asking which one is open, so a caller need not know what was
  // shown last.
  Close(_chatTextShowTween);
  Close(_emojiShowTween);
  if (_emojiSkeletonGraphic) _emojiSkeletonGraphic->State().ClearTracks();
}

void PlayerUI::ScheduleHideChat() {
  // A pending hide is stopped first; otherwise the countdown of an earlier message would close a
  // newer one too soon.
  if (_hideChatRoutine != 0) StopRoutine(_hideChatRoutine);
  _hideChatRoutine = StartRoutine(HideChatLater());
}

engine::Routine PlayerUI::HideChatLater() {
  co_await engine::Seconds(kBubbleSeconds);
  // The id is cleared once the wait is over, so that the next ScheduleHideChat does not try to
  // stop a routine that has already run out.
  _hideChatRoutine = 0;
  HideChat();
}

void PlayerUI::PlayXPAnimation(bool bPlaySound) {
  if (bPlaySound) PlaySound("get-xp");
  if (!_xpSkeletonGraphic) return;
  engine::Handle<engine::figure::Figure> xp = _xpSkeletonGraphic;
  xp->Owner().SetActive(true);
  // The animation plays once, and its end clears the track and switches the object off again. The
  // callback holds a handle and tests it, as the figure may be gone by then.
  xp->State().SetAnimation(LudoPawnController::kFigureTrack, kAnimation, false)->SetOnComplete([xp] {
    if (!xp) return;
    xp->State().ClearTracks();
    xp->Owner().SetActive(false);
  });
}

void PlayerUI::TogglePowerUpUI() {
  _bPowerUpUIShown = !_bPowerUpUIShown;
  ShowPowerUpUI(_bPowerUpUIShown);
}

void PlayerUI::ShowPowerUpUI(bool bShowFlag) {
  // Stored before the tween is checked, so TogglePowerUpUI still flips from the right state on a
  // seat without a tween.
  _bPowerUpUIShown = bShowFlag;
  if (!_PowerUpTransitionTween) return;
  _PowerUpTransitionTween->DOPause();
  engine::GameObject& panel = _PowerUpTransitionTween->Owner();
  if (bShowFlag) {
    // Drops the callback left by an earlier close; if it fired now, it would hide the panel being
    // opened.
    _PowerUpTransitionTween->SetOnRewind({});
    panel.SetActive(true);
    _PowerUpTransitionTween->DORestart();
    SetActive(_PowerUpInfoButton, false);
    return;
  }
  engine::Handle<engine::GameObject> panelHandle = &panel;
  engine::Handle<engine::GameObject> info = _PowerUpInfoButton;
  // The panel must stay active while the tween runs backwards, so hiding it and bringing back the
  // info button wait for the rewind to finish.
  _PowerUpTransitionTween->SetOnRewind([panelHandle, info] {
    if (panelHandle) panelHandle->SetActive(false);
    if (info) info->SetActive(true);
  });
  _PowerUpTransitionTween->DOPlayBackwards();
}

void PlayerUI::PowerUpToggleShakeEffect() {
  for (auto* toggle : PowerUpToggles()) {
    if (!toggle->IsOn()) continue;
    if (auto* shake = toggle->Owner().GetComponent<engine::tween::TweenAnimation>()) shake->DORestart();
  }
}

void PlayerUI::ResetPowerUpSelection() {
  if (_PowerUpToggleGroup) _PowerUpToggleGroup->SetAllTogglesOff();
}

std::vector<engine::ui::Toggle*> PlayerUI::PowerUpToggles() const {
  std::vector<engine::ui::Toggle*> toggles;
  for (const auto& toggle : _PowerUpToggles) {
    if (toggle) toggles.push_back(toggle.Get());
  }
  return toggles;
}

void PlayerUI::SetPowerUpButtonVisible(bool visible) {
  _bPowerUpButtonVisible = visible;
  SetActive(_powerUpButton, visible);
}

void PlayerUI::SetPowerUpButtonAmount(std::string text) {
  if (_powerUpButtonAmount) _powerUpButtonAmount->SetText(std::move(text));
}

void PlayerUI::SetPowerUpButtonLeft(std::int64_t left) {
  if (_powerUpButtonLeft) _powerUpButtonLeft->SetText(VoxLocalization::GetFormatedValueOf("left", left));
}

}  // namespace Kestrune::Tumbleyard::UI
