#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/account/account_enums.h"

namespace Kestrune::Tumbleyard::Staging {

// What the sign-in test scenes share: the wait for the account layer, the two sign-in buttons, and
// the signed-in player's name, ID, picture and coins on screen.
class StagingSignIn : public engine::Component {
 public:
  void onLoginNative() { _login(ToolBox::Accounts::AccountType::GOOGLEPLAY); }
  void onLoginFacebook() { _login(ToolBox::Accounts::AccountType::FACEBOOK); }

  void Awake() override;
  void Start() override;

 protected:
  // The scene's fields; the Facebook button is named differently in each scene.
  template <class T>
  static void DescribeCommon(engine::TypeBuilder<T>& type, const char* facebookButton) {
    type.Field("ButtonNativeLogin", &StagingSignIn::ButtonNativeLogin)
        .Field(facebookButton, &StagingSignIn::ButtonFacebook)
        .Field("Avatar", &StagingSignIn::Avatar)
        .Field("Nickname", &StagingSignIn::Nickname)
        .Field("PlayfabUID", &StagingSignIn::PlayfabUID)
        .Field("Status", &StagingSignIn::Status)
        .Handler("onLoginNative", &StagingSignIn::onLoginNative)
        .Handler("onLoginFacebook", &StagingSignIn::onLoginFacebook);
  }

  // The buttons that stay disabled until the account layer is ready.
  virtual std::vector<engine::ui::Button*> _buttonsWhileWaiting();
  virtual void _onReady() {}
  virtual void _onSignedIn() {}
  virtual void _onSignInFailed() {}

  void _setStatus(const std::string& aText);
  void _showCoins();

  engine::Handle<engine::ui::Button> ButtonNativeLogin;
  engine::Handle<engine::ui::Button> ButtonFacebook;
  engine::Handle<engine::ui::Image> Avatar;
  engine::Handle<engine::ui::Label> Nickname;
  engine::Handle<engine::ui::Label> PlayfabUID;
  engine::Handle<engine::ui::Label> Status;

 private:
  engine::Routine _waitForAccounts();
  void _login(ToolBox::Accounts::AccountType aType);
  void _showPlayer();
};

}  // namespace Kestrune::Tumbleyard::Staging
