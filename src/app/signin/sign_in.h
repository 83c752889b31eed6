#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/signin/sign_in_shell.h"
#include "services/account/account_enums.h"

namespace app {

// Signs the player in, automatically with the type of the last successful sign-in or from the login
// screen, and keeps the per-player counters of this device.
class SignIn {
 public:
  using AccountType = Kestrune::ToolBox::Accounts::AccountType;
  using ReturnCode = Kestrune::ToolBox::Accounts::ReturnCode;

  static constexpr std::string_view ACCOUNT_DATA = "acdata";
  static constexpr std::string_view LAST_LOGIN = "logintype";
  static constexpr std::string_view LOGIN_COUNT = "logincount";
  static constexpr std::string_view HAS_RATED = "hasrated";

  explicit SignIn(SignInShell& shell) : _shell(shell) {}

  static AccountType GetLastLoginType();

  // Either start does nothing while a sign-in runs: the running one decides what is shown.
  void DoAutoLogin();
  void PerformLogin(AccountType a_AccountType);
  void LoginCompleteCallback(ReturnCode aReturnCode);
  void _performFacebookLogin();
  // The games sign-in is retried each time the app comes back while its app was missing.
  void OnApplicationFocus(bool focused);

  std::int64_t LoginCount() const { return m_lLoginCount; }
  bool HasRated() const { return m_bHasRated; }
  void SetHasRated(bool rated) { m_bHasRated = rated; }
  bool WaitingForGamesApp() const { return _watingToGooglePlayUpdate; }

 private:
  void Start(AccountType type);
  void _onLoginCompleted();
  void CountSignIn(const std::string& playerId);
  void ReportSignIn(AccountType type) const;
  bool RatingDue() const;

  SignInShell& _shell;
  std::int64_t m_lLoginCount = 0;
  bool m_bHasRated = false;
  double _LoginStartTime = 0;
  bool _bSilentLogin = true;
  bool _watingToGooglePlayUpdate = false;
  // The account service takes one sign-in at a time and refuses a second at once: that refusal,
  // taken for the running sign-in's failure, put the login screen and its error under the lobby
  // the running one then built. A second tap on the login screen while it fades out is such a start.
  bool _signingIn = false;
  std::shared_ptr<SignIn*> _alive = std::make_shared<SignIn*>(this);
};

}  // namespace app
