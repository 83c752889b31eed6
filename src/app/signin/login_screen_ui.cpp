/*
 * Fills the labels of the login screen and passes its two button taps to callbacks set from
 * outside. Each setter does nothing when its widget is not bound.
 */
#include "app/signin/login_screen_ui.h"

#include <utility>

#include "toolbox/config/game_config.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

using CorbelEngine::Localization::VoxLocalization;

void LoginScreenUI::SetBGImage(std::string url) {
  if (m_BGImage) m_BGImage->setImage(std::move(url));
}

void LoginScreenUI::SetVersion(std::string_view version) {
  if (m_VersionText) m_VersionText->SetText(VoxLocalization::GetFormatedValueOf("version", std::string(version)));
}

void LoginScreenUI::SetFBBonus(std::int64_t bonus) {
  if (m_FBBonusText) {
    m_FBBonusText->SetText(
        VoxLocalization::GetFormatedValueOf("fb_bonus", MiscUtility::DigitGroup3(std::to_string(bonus))));
  }
}

// Without a label the result is an empty string.
std::string LoginScreenUI::GuestButtonText() const { return m_GuestButtonText ? m_GuestButtonText->Text() : ""; }

void LoginScreenUI::SetGuestButtonText(std::string text) {
  if (m_GuestButtonText) m_GuestButtonText->SetText(std::move(text));
}

void LoginScreenUI::OnClickGuestLogin() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickGuestLoginCallback); }

void LoginScreenUI::OnClickFacebookLogin() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickFacebookLoginCallback); }

void LoginScreenUI::Show() {
  // Overwrites the button's text at each showing, so a different text has to be set after Show,
  // not before it.
  SetGuestButtonText(VoxLocalization::GetValueOf("google_play", true));
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  // A bonus of 0 is shown while no configuration is loaded. Both labels are filled before the base
  // class shows the screen.
  SetFBBonus(config ? config->Generals.FBLoginBonus : 0);
  Screen::Show();
}

}  // namespace app
