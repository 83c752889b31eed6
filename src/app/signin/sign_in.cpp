/*
 * Runs one sign-in at a time and decides which screen follows. DoAutoLogin and PerformLogin both
 * end in Start, whose result arrives in LoginCompleteCallback: success stores the account type and
 * builds the lobby, failure stores UNKNOWN and brings back the login screen. Until that result,
 * _signingIn turns further starts away, and _bSilentLogin decides whether a failure is explained
 * to the player. The login type, the counter and the rating flag are read from local storage under
 * ACCOUNT_DATA, the last two with the player's id in front of the key.
 */
#include "app/signin/sign_in.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "app/signin/player_identities.h"
#include "engine/core/runtime.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/storage/storage_manager.h"
#include "toolbox/util/strings_extensions.h"

namespace app {

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Common::Extensions::StringsExtensions;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;
using Kestrune::Tumbleyard::GameConfig;
namespace Storage = Kestrune::ToolBox::Common::Utilities::Storage;

// A failed read looks the same as an empty value, so callers end up with UNKNOWN, 0 or false.
std::string StoredValue(std::string_view key) {
  std::string value;
  if (StorageManager::Local().get(SignIn::ACCOUNT_DATA, key, value) != Storage::ReturnCode::OK) return {};
  return value;
}

std::string_view TypeName(SignIn::AccountType type) {
  return engine::EnumNames<SignIn::AccountType>::names[static_cast<std::size_t>(type)];
}

// Ignores case but nothing else: "True" passes, "1" and "true " do not.
bool IsTrue(std::string_view text) {
  constexpr std::string_view kTrue = "true";
  if (text.size() != kTrue.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
  }
  return true;
}

double GameTime() { return engine::Runtime::Current().GetTime().time; }

}  // namespace

SignIn::AccountType SignIn::GetLastLoginType() {
  return StringsExtensions::ToEnum(StoredValue(LAST_LOGIN), AccountType::UNKNOWN);
}

void SignIn::DoAutoLogin() {
  if (_signingIn) return;
  const AccountType type = GetLastLoginType();
  // With no usable type remembered there is nothing to repeat, so the player has to choose.
  if (type == AccountType::UNKNOWN) {
    _shell.HideLoadingScreen();
    _shell.ShowLoginScreen();
    return;
  }
  _bSilentLogin = true;
  _shell.SetLoadingTarget(1);
  _shell.SetLoadingLabel("logging_in");
  Start(type);
}

void SignIn::PerformLogin(AccountType a_AccountType) {
  if (_signingIn) return;
  _shell.SetLoadingProgress(0);
  _shell.SetLoadingTarget(1);
  _shell.HideLoginScreen();
  _shell.ShowLoadingScreen();
  _shell.SetLoadingLabel("logging_in");
  // Has to come before the sign-in, because an identity still held would be kept for the new
  // player. The automatic start leaves it alone.
  ForgetDeepLinkIdentity();
  _bSilentLogin = false;
  Start(a_AccountType);
}

void SignIn::Start(AccountType type) {
  _LoginStartTime = GameTime();
  // Set before the call, because a callback run from inside login clears it; set afterwards, it
  // would stay true and block every later sign-in.
  _signingIn = true;
  // The weak pointer expires together with this object, so a result that arrives later is dropped
  // instead of reaching a destroyed SignIn.
  AccountManager::login(type, [alive = std::weak_ptr<SignIn*>(_alive)](ReturnCode code) {
    if (auto owner = alive.lock()) (*owner)->LoginCompleteCallback(code);
  });
}

void SignIn::LoginCompleteCallback(ReturnCode aReturnCode) {
  // Copied because the flag is reset here but still needed below. The resets come before the shell
  // calls, so a new sign-in can be started from one of them.
  const bool silent = _bSilentLogin;
  _signingIn = false;
  _bSilentLogin = false;
  _watingToGooglePlayUpdate = false;
  _shell.SetLoadingProgress(1);
  _shell.HideLoadingScreen();
  if (aReturnCode == ReturnCode::OK) {
    StorageManager::Local().set(ACCOUNT_DATA, LAST_LOGIN, TypeName(AccountManager::LocalPlayer().GetAccountType()));
    _onLoginCompleted();
    return;
  }
  Log::Error("Game: AutoLogin: Failed to login Account");
  // The next automatic start then goes to the login screen instead of repeating the failed type.
  StorageManager::Local().set(ACCOUNT_DATA, LAST_LOGIN, TypeName(AccountType::UNKNOWN));
  _shell.ShowLoginScreen();
  if (silent) return;
  if (aReturnCode == ReturnCode::GOOGLE_PLAY_UPDATE_NEEDED) {
    // Reached only after a sign-in that was not silent. OnApplicationFocus retries while this is
    // set, and each result clears it first, so the retries end with the first different answer.
    _watingToGooglePlayUpdate = true;
    _shell.ShowGamesAppMissing([this] { _shell.OpenURL(AccountManager::GPGS_APP_STORE_LINK); });
    return;
  }
  _shell.ShowErrorMessage("login_error");
}

// CountSignIn must run before RatingDue, which reads the count and the rated flag it loads.
void SignIn::_onLoginCompleted() {
  _shell.PrepareLobby();
  const auto& player = AccountManager::LocalPlayer();
  CountSignIn(player.Id());
  ReportSignIn(player.GetAccountType());
  _shell.CompleteLobby();
  if (RatingDue()) _shell.ShowRatingDialog();
  _shell.OfferSignInBonus();
}

void SignIn::CountSignIn(const std::string& playerId) {
  const std::string stored = StoredValue(playerId + std::string(LOGIN_COUNT));
  std::int64_t count = 0;
  // Empty, non-numeric or overflowing text leaves the count at 0, so the first sign-in is number
  // 1. A stored "4" becomes 5.
  std::from_chars(stored.data(), stored.data() + stored.size(), count);
  m_lLoginCount = count + 1;
  StorageManager::Local().set(ACCOUNT_DATA, playerId + std::string(LOGIN_COUNT), std::to_string(m_lLoginCount));
  m_bHasRated = IsTrue(StoredValue(playerId + std::string(HAS_RATED)));
}

void SignIn::ReportSignIn(AccountType type) const {
  auto& runtime = engine::Runtime::Current();
  // The named event gets whole units and the design event the full value: 3.7 is sent as 3 and as
  // 3.7.
  const double taken = GameTime() - _LoginStartTime;
  const std::string language = _shell.LanguageCode();
  runtime.Local<platform::analytics::NamedEvents>().Event("login", {{"account", std::string(TypeName(type))},
                                                                    {"time-taken", static_cast<std::int64_t>(taken)},
                                                                    {"language", language}});
  auto& design = runtime.Local<platform::analytics::DesignEvents>();
  design.DesignEvent("account:login:account:" + std::string(TypeName(type)) + ":time-taken", taken);
  design.DesignEvent("account:login:language:" + language);
}

bool SignIn::RatingDue() const {
  const auto config = GameConfig::Config();
  if (m_bHasRated || !config) return false;
  const std::int32_t interval = config->Generals.RatingInterval;
  // With an interval of 5 the prompt is due at sign-ins 5, 10 and 15. The test for a positive
  // interval also prevents a division by zero.
  return interval > 0 && m_lLoginCount % interval == 0;
}

void SignIn::_performFacebookLogin() {
  _shell.HideSocialEntryScreens();
  // For a player already on a Facebook account no sign-in starts: the remembered type is forgotten
  // and the login screen returns.
  if (AccountManager::LocalPlayer().GetAccountType() == AccountType::FACEBOOK) {
    StorageManager::Local().set(ACCOUNT_DATA, LAST_LOGIN, TypeName(AccountType::UNKNOWN));
    _shell.ShowLoginScreen();
    return;
  }
  PerformLogin(AccountType::FACEBOOK);
}

void SignIn::OnApplicationFocus(bool focused) {
  if (focused && _watingToGooglePlayUpdate) PerformLogin(AccountType::GOOGLEPLAY);
}

}  // namespace app
