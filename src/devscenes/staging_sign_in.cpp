/*
 * Carries the sign-in scenes from start to a signed-in player. Start launches a routine that
 * disables the buttons, waits for the account layer and then opens the login buttons. A login ends
 * either in _onSignInFailed or in _showPlayer followed by _onSignedIn, and derived scenes add
 * their own steps through these hooks. Status is shared by progress, error and coin texts, so the
 * latest one replaces the others.
 */
#include "devscenes/staging_sign_in.h"

#include "services/account/account_manager.h"
#include "toolbox/downloads/download_manager.h"
#include "toolbox/logging/log.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
using ToolBox::Accounts::AccountManager;
using ToolBox::Accounts::AccountType;
using ToolBox::Accounts::ReturnCode;
using ToolBox::Common::Utilities::Download;
using ToolBox::Common::Utilities::DownloadManager;
using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Common::Utilities::Logger::LogLevel;

void SetInteractable(const std::vector<engine::ui::Button*>& aButtons, bool aInteractable) {
  for (engine::ui::Button* button : aButtons) {
    // Button fields may be unassigned in a scene, so null entries are skipped.
    if (button != nullptr) button->SetInteractable(aInteractable);
  }
}
}  // namespace

void StagingSignIn::Awake() {
  Log::setLogLevel(LogLevel::VERBOSE);
  Log::enableImmediateMode(true);
}

void StagingSignIn::Start() {
  if (ButtonNativeLogin) {
    if (auto* label = ButtonNativeLogin->Owner().GetComponentInChildren<engine::ui::Label>()) {
      label->SetText("Google Play");
    }
  }
  StartRoutine(_waitForAccounts());
}

std::vector<engine::ui::Button*> StagingSignIn::_buttonsWhileWaiting() {
  return {ButtonNativeLogin.Get(), ButtonFacebook.Get()};
}

engine::Routine StagingSignIn::_waitForAccounts() {
  _setStatus("Initializing...");
  SetInteractable(_buttonsWhileWaiting(), false);
  co_await engine::Until([] { return AccountManager::IsReady(); });
  _setStatus("Ready!");
  // Narrower than the list disabled above: a button added by a derived scene stays disabled until
  // that scene enables it.
  SetInteractable({ButtonNativeLogin.Get(), ButtonFacebook.Get()}, true);
  _onReady();
}

void StagingSignIn::_login(AccountType aType) {
  if (!AccountManager::IsReady()) {
    _setStatus("Not Ready!");
    return;
  }
  _setStatus(toolkit::Format("Logging in => {0}...", aType));
  engine::Handle<StagingSignIn> self(this);
  AccountManager::login(aType, [self](ReturnCode code) {
    // The login can answer after the scene has been destroyed, and then nothing is shown.
    if (!self) return;
    if (code != ReturnCode::OK) {
      self->_setStatus(std::string(ToolBox::Accounts::ReturnCodeName(code)));
      self->_onSignInFailed();
      return;
    }
    // The player is drawn before the hook, so a status text set in _onSignedIn is not overwritten
    // by the coins.
    self->_showPlayer();
    self->_onSignedIn();
  });
}

void StagingSignIn::_showPlayer() {
  const auto& player = AccountManager::LocalPlayer();
  if (Nickname) Nickname->SetText(player.Nickname());
  if (PlayfabUID) PlayfabUID->SetText(player.Id());
  // The callback holds only the image's handle, so it needs no access to the scene when the
  // download ends.
  engine::Handle<engine::ui::Image> avatar = Avatar;
  // A picture that cannot be had leaves the image as it was.
  DownloadManager::get(player.Avatar(), Download::Priority::Normal, {},
                       [avatar](const std::shared_ptr<Download>& download) {
                         if (!avatar) return;
                         if (engine::SpriteRef sprite = download->AsTexture()) avatar->SetOverrideSprite(sprite);
                       });
  _showCoins();
}

void StagingSignIn::_showCoins() { _setStatus(toolkit::Format("{0} Coins", AccountManager::LocalPlayer().Coins())); }

void StagingSignIn::_setStatus(const std::string& aText) {
  if (Status) Status->SetText(aText);
}

}  // namespace Kestrune::Tumbleyard::Staging
