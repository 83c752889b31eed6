/*
 * Connects the settings controls to the callbacks installed on the screen. Awake subscribes to the
 * toggles and to language changes; from then on a switch runs through its OnClick method and
 * Notify to the owner's callback. SetSwitches goes the other way and writes states into the
 * toggles without notifying.
 */
#include "app/menus/settings_ui.h"

#include <utility>

#include "services/account/account_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;

void Notify(const SettingsUI::SwitchAction& action, bool on) {
  if (action) action(on);
}

}  // namespace

void SettingsUI::Awake() {
  Screen::Awake();
  engine::Handle<SettingsUI> self = this;
  // The sign-in label is translated when it is written, so it has to be written again when the
  // language changes.
  _languageChanged = VoxLocalization::onLanguageChanged().Subscribe([self] {
    if (self) self->UpdateFacebookButtonText();
  });
  // The three toggles must be bound before Awake runs, as they are used here without a test.
  _soundSwitched = m_SoundToggle->OnValueChanged().Subscribe([self](bool on) {
    if (self) self->OnClickSound(on);
  });
  _notificationsSwitched = m_NotificationsToggle->OnValueChanged().Subscribe([self](bool on) {
    if (self) self->OnClickNotification(on);
  });
  _vibrationSwitched = m_VibrationToggle->OnValueChanged().Subscribe([self](bool on) {
    if (self) self->OnClickVibration(on);
  });
}

void SettingsUI::Show() {
  ArrangeOnce();
  if (m_TransitionTween) {
    // A transition still under way is finished first, and its rewind callback is dropped so that
    // it cannot run once the screen is shown again.
    m_TransitionTween->Complete(false);
    m_TransitionTween->SetOnRewind({});
  }
  Screen::Show();
}

void SettingsUI::Hide() {
  if (m_TransitionTween) m_TransitionTween->Complete(false);
  Screen::Hide();
}

void SettingsUI::ArrangeOnce() {
  if (_arranged) return;
  _arranged = true;
  if (_LikeUsButton) _LikeUsButton->SetActive(_showLikeUs);
  if (!_showLikeUs && _PrivacyPolicyButton)
    _PrivacyPolicyButton->Rect().SetAnchoredPosition(_privacyPolicyAlonePosition);
}

void SettingsUI::SetBGImage(std::string url) {
  // An empty url keeps the picture already there; SetLanguageFlagURL passes even an empty one on.
  if (m_BGImage && !url.empty()) m_BGImage->setImage(std::move(url));
}

void SettingsUI::SetLanguageText(std::string text) {
  if (_languageText) _languageText->SetText(std::move(text));
}

void SettingsUI::SetLanguageFlagURL(std::string url) {
  if (_languageFlag) _languageFlag->setImage(std::move(url));
}

void SettingsUI::SetSwitches(bool sounds, bool vibration, bool notifications) {
  if (m_SoundToggle) m_SoundToggle->SetIsOnWithoutNotify(sounds);
  if (m_VibrationToggle) m_VibrationToggle->SetIsOnWithoutNotify(vibration);
  if (m_NotificationsToggle) m_NotificationsToggle->SetIsOnWithoutNotify(notifications);
}

void SettingsUI::UpdateFacebookButtonText() {
  // The label names the action on offer, not the state: a FACEBOOK account reads fb_logout, any
  // other type fb_login.
  const bool social = AccountManager::LocalPlayer().GetAccountType() == AccountType::FACEBOOK;
  if (_facebookButtonText)
    _facebookButtonText->SetText(VoxLocalization::GetValueOf(social ? "fb_logout" : "fb_login", true));
}

void SettingsUI::OnClickClose() {
  if (OnClickCloseCallback) {
    OnClickCloseCallback();
  } else {
    Hide();
  }
}

void SettingsUI::OnClickSound(bool on) { Notify(OnSoundSwitched, on); }

void SettingsUI::OnClickNotification(bool on) { Notify(OnNotificationsSwitched, on); }

void SettingsUI::OnClickVibration(bool on) { Notify(OnVibrationSwitched, on); }

}  // namespace app
