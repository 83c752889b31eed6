/*
 * Declares the login screen, whose widgets and tap handlers are bound by name through Describe and
 * whose owner receives the taps through two stored callbacks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// The login screen: sign in with this device's games account, or with the social account, which
// also earns a bonus.
class LoginScreenUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  static constexpr std::string_view kTypeName = "LoginScreenUI";
  // These strings are the names under which the fields and handlers are bound, so a rename here
  // must be matched wherever they are used. The background image and the version text may be left
  // out; the other two labels are required.
  static void Describe(engine::TypeBuilder<LoginScreenUI>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &LoginScreenUI::m_BGImage)
        .Field("versionText", &LoginScreenUI::m_VersionText)
        .Required("fbBonusText", &LoginScreenUI::m_FBBonusText)
        .Required("guestButtonText", &LoginScreenUI::m_GuestButtonText)
        .Handler("OnClickGuestLogin", &LoginScreenUI::OnClickGuestLogin)
        .Handler("OnClickFacebookLogin", &LoginScreenUI::OnClickFacebookLogin);
  }

  LoginScreenUI() : Screen({.id = "login", .transitionId = "transition-fade"}) {}

  void SetBGImage(std::string url);
  void SetVersion(std::string_view version);
  void SetFBBonus(std::int64_t bonus);
  std::string GuestButtonText() const;
  void SetGuestButtonText(std::string text);

  // Holds a single callback: setting a new one replaces the last.
  void SetOnClickGuestLoginCallback(Action callback) { OnClickGuestLoginCallback = std::move(callback); }
  void SetOnClickFacebookLoginCallback(Action callback) { OnClickFacebookLoginCallback = std::move(callback); }
  void OnClickGuestLogin();
  void OnClickFacebookLogin();

  void Show() override;

 private:
  // Handles can be empty, which is why the methods test them before use.
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<engine::ui::Label> m_VersionText;
  engine::Handle<engine::ui::Label> m_FBBonusText;
  engine::Handle<engine::ui::Label> m_GuestButtonText;
  // Whatever these callbacks capture must stay valid for as long as the screen can be tapped.
  Action OnClickGuestLoginCallback;
  Action OnClickFacebookLoginCallback;
};

}  // namespace app
