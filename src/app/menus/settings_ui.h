/*
 * Declares a settings screen that stores no choices of its own: it shows the values it is handed
 * and passes each tap to a callback. Describe ties names to the fields and click handlers, and
 * Awake adds the subscriptions to the toggles and the language. A click reaches its callback
 * without an argument, while a switch passes on its new state. SetShowLikeUs has to come before
 * the first Show, because the buttons are arranged only once.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// The player's switches (sound, vibration, notifications), the interface language, the social
// sign-in, and the links to share, rate, the social page and the privacy policy.
class SettingsUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  using SwitchAction = std::function<void(bool)>;
  static constexpr std::string_view kTypeName = "SettingsUI";
  // The switches have no handler in this list because Awake subscribes to them directly; adding
  // one here as well would report each change twice. The background image, the social button and
  // the privacy button's alternative position are registered with Field, everything else that is
  // bound with Required.
  static void Describe(engine::TypeBuilder<SettingsUI>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &SettingsUI::m_BGImage)
        .Required("languageText", &SettingsUI::_languageText)
        .Required("languageFlag", &SettingsUI::_languageFlag)
        .Required("previousLanguage", &SettingsUI::_previousLanguage)
        .Required("nextLanguage", &SettingsUI::_nextLanguage)
        .Required("soundToggle", &SettingsUI::m_SoundToggle)
        .Required("notificationsToggle", &SettingsUI::m_NotificationsToggle)
        .Required("vibrationToggle", &SettingsUI::m_VibrationToggle)
        .Required("facebookButtonText", &SettingsUI::_facebookButtonText)
        .Field("socialButton", &SettingsUI::_socialButton)
        .Required("privacyPolicyButton", &SettingsUI::_PrivacyPolicyButton)
        .Required("likeUsButton", &SettingsUI::_LikeUsButton)
        .Field("privacyPolicyAlonePosition", &SettingsUI::_privacyPolicyAlonePosition)
        .Handler("OnClickPreviousLanguage", &SettingsUI::OnClickPreviousLanguage)
        .Handler("OnClickNextLanguage", &SettingsUI::OnClickNextLanguage)
        .Handler("OnClickFacebook", &SettingsUI::OnClickFacebook)
        .Handler("OnClickShare", &SettingsUI::OnClickShare)
        .Handler("OnClickRate", &SettingsUI::OnClickRate)
        .Handler("OnClickLikeUs", &SettingsUI::OnClickLikeUs)
        .Handler("OnClickPrivacyPolicy", &SettingsUI::OnClickPrivacyPolicy)
        .Handler("OnClickClose", &SettingsUI::OnClickClose);
  }

  SettingsUI() : Screen({.id = "settings", .transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}
  void Awake() override;
  void Show() override;
  // Finishes a running transition before the base hides the screen. Overriding this one form would
  // conceal any other Hide overloads of the base, which the using declaration below brings back.
  void Hide() override;
  using Screen::Hide;
  // Back hides the screen directly and does not consult the close callback, unlike OnClickClose.
  void OnBackButtonPressed() override { Hide(); }

  void SetBGImage(std::string url);
  // Only the label changes. The flag is set separately, so a change of language needs both calls.
  void SetLanguageText(std::string text);
  std::string LanguageText() const { return _languageText ? _languageText->Text() : ""; }
  void SetLanguageFlagURL(std::string url);
  // Lends out the button itself, so a caller can change its state; the screen keeps the handle.
  engine::ui::Button* PreviousLanguage() const { return _previousLanguage.Get(); }
  engine::ui::Button* NextLanguage() const { return _nextLanguage.Get(); }
  // The three switches show the stored choices without raising their handlers.
  void SetSwitches(bool sounds, bool vibration, bool notifications);
  // False both when the switch is off and when no toggle is bound.
  bool SoundOn() const { return m_SoundToggle && m_SoundToggle->IsOn(); }
  // Reads the local player's account type at the moment of the call. Within this class only a
  // language change triggers it, not Show, so a sign-in or sign-out needs a call of its own to
  // change the wording.
  void UpdateFacebookButtonText();
  std::string FacebookButtonText() const { return _facebookButtonText ? _facebookButtonText->Text() : ""; }
  // Whether the social sign-in is offered: a sign-in replaces the player, which a match under way
  // cannot follow.
  void OfferSocialSignIn(bool offered) {
    // The social button is an optional binding; without it the offer has no effect.
    if (_socialButton) _socialButton->SetActive(offered);
  }
  // On the first showing only: whether the social page's button is offered.
  void SetShowLikeUs(bool show) { _showLikeUs = show; }

  // Each of these setters replaces the callback set before. Clicks with no callback do nothing,
  // except for close, which then hides the screen.
  void SetOnClickPreviousLanguageCallback(Action callback) { OnClickPreviousLanguageCallback = std::move(callback); }
  void SetOnClickNextLanguageCallback(Action callback) { OnClickNextLanguageCallback = std::move(callback); }
  void SetOnClickFacebookCallback(Action callback) { OnClickFacebookCallback = std::move(callback); }
  void SetOnClickShareCallback(Action callback) { OnClickShareCallback = std::move(callback); }
  void SetOnClickRateCallback(Action callback) { OnClickRateCallback = std::move(callback); }
  void SetOnClickLikeUsCallback(Action callback) { OnClickLikeUsCallback = std::move(callback); }
  void SetOnClickPrivacyPolicyCallback(Action callback) { OnClickPrivacyPolicyCallback = std::move(callback); }
  // A callback set here takes over closing entirely: OnClickClose no longer hides the screen, so
  // the callback has to do it.
  void SetOnClickCloseCallback(Action callback) { OnClickCloseCallback = std::move(callback); }
  // The switch callbacks receive the toggle's new state. Storing or applying it is left to them,
  // since the screen keeps no copy.
  void SetOnSoundSwitchedCallback(SwitchAction callback) { OnSoundSwitched = std::move(callback); }
  void SetOnNotificationsSwitchedCallback(SwitchAction callback) { OnNotificationsSwitched = std::move(callback); }
  void SetOnVibrationSwitchedCallback(SwitchAction callback) { OnVibrationSwitched = std::move(callback); }

  // The click itself leaves the label and the flag as they are; new ones come in through
  // SetLanguageText and SetLanguageFlagURL.
  void OnClickPreviousLanguage() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickPreviousLanguageCallback); }
  void OnClickNextLanguage() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickNextLanguageCallback); }
  void OnClickFacebook() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickFacebookCallback); }
  void OnClickShare() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickShareCallback); }
  void OnClickRate() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickRateCallback); }
  void OnClickLikeUs() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickLikeUsCallback); }
  void OnClickPrivacyPolicy() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickPrivacyPolicyCallback); }
  // Nothing else closes the screen, so its close button hides it when no callback is set.
  void OnClickClose();
  // The switches' own changes, which a tap raises and SetSwitches does not.
  void OnClickSound(bool on);
  void OnClickNotification(bool on);
  void OnClickVibration(bool on);

 private:
  // Applies _showLikeUs on the first Show. Without the like-us button, the privacy policy button
  // moves to its alternative position; otherwise it stays where the layout put it.
  void ArrangeOnce();

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<engine::ui::Label> _languageText;
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> _languageFlag;
  engine::Handle<engine::ui::Button> _previousLanguage;
  engine::Handle<engine::ui::Button> _nextLanguage;
  engine::Handle<engine::ui::Toggle> m_SoundToggle;
  engine::Handle<engine::ui::Toggle> m_NotificationsToggle;
  engine::Handle<engine::ui::Toggle> m_VibrationToggle;
  engine::Handle<engine::ui::Label> _facebookButtonText;
  engine::Handle<engine::GameObject> _socialButton;
  engine::Handle<engine::GameObject> _PrivacyPolicyButton;
  engine::Handle<engine::GameObject> _LikeUsButton;
  // The anchored position the privacy policy button takes when it stands without the like-us
  // button; (0, 0) unless the binding supplies one.
  glm::vec2 _privacyPolicyAlonePosition{0, 0};
  // Raised by the first Show and not lowered again, which is why a later SetShowLikeUs changes
  // nothing on screen.
  bool _arranged = false;
  bool _showLikeUs = true;
  // The subscriptions are kept as members for the life of the screen. Their handlers also test a
  // handle to it before calling in.
  engine::Subscription _languageChanged;
  engine::Subscription _soundSwitched;
  engine::Subscription _notificationsSwitched;
  engine::Subscription _vibrationSwitched;
  Action OnClickPreviousLanguageCallback;
  Action OnClickNextLanguageCallback;
  Action OnClickFacebookCallback;
  Action OnClickShareCallback;
  Action OnClickRateCallback;
  Action OnClickLikeUsCallback;
  Action OnClickPrivacyPolicyCallback;
  Action OnClickCloseCallback;
  // Called through Notify, which passes over an empty one, so a switch still moves when nobody
  // listens.
  SwitchAction OnSoundSwitched;
  SwitchAction OnNotificationsSwitched;
  SwitchAction OnVibrationSwitched;
};

}  // namespace app
