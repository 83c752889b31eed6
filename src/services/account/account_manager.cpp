/*
 * Runs the sign-in from the chosen account type up to the backend's reply. login stores the type
 * and the callback, _makeToken obtains a token from the device, the social network or the games
 * platform, and _signInToBackend trades it for a backend session. The steps are joined by
 * continuations, which may run at once or much later, so they hold a handle to the manager.
 * _loginTypeInProgress marks the running attempt and must return to UNKNOWN before another can
 * start.
 */
#include "services/account/account_manager.h"

#include "engine/core/runtime.h"
#include "services/account/offline_transport.h"
#include "services/social/facebook_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/device_info.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/strings_extensions.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Extensions::StringsExtensions;
using Common::Utilities::Helpers;
using Common::Utilities::Logger::Log;

namespace {

std::string LowerCase(std::string text) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

MutablePlayer& AccountManager::LocalPlayer() { return Instance()._localPlayer; }
bool AccountManager::IsReady() { return Instance()._isInitialized; }
// There is no separate flag: the account type on the player's record is what says that someone is
// signed in.
bool AccountManager::IsLoggedIn() { return Instance()._localPlayer.GetAccountType() != AccountType::UNKNOWN; }
bool AccountManager::NewAccount() { return Instance()._newAccount; }
const std::string& AccountManager::SessionToken() { return Instance()._sessionToken; }
const std::string& AccountManager::SessionTicket() { return Instance()._sessionTicket; }
const std::map<std::string, std::string>& AccountManager::TitleData() { return Instance()._titleData; }

void AccountManager::login(AccountType aType, CallbackLogin aCallback) {
  Instance()._login(aType, std::move(aCallback));
}

void AccountManager::initialize() {
  SingletonBehaviour::initialize();
  // The transport must be settled first, because the backend client is built on it. Without one
  // from the runtime, the offline transport takes its place, so _backend is always set after this
  // method.
  _transport = GetRuntime().GetWorld().http;
  if (!_transport) _transport = std::make_shared<OfflineTransport>();
  _backend = std::make_unique<platform::backend::BackendClient>(*_transport);
  _games = std::make_unique<platform::games::GamesSignIn>(GetRuntime());
}

void AccountManager::LateUpdate() {
  // Once true the flag stays true, and the social manager is no longer asked.
  if (!_isInitialized) _isInitialized = FacebookManager::IsReady();
}

void AccountManager::_login(AccountType aType, CallbackLogin aCallback) {
  if (aType == AccountType::UNKNOWN) {
    Log::Error("ACCOUNTS: LOGIN: Bad arguments => {0}", aType);
    aCallback(ReturnCode::BAD_ARGUMENTS);
    return;
  }
  // One attempt runs at a time. The second caller gets BUSY, and the first keeps its callback.
  if (_loginTypeInProgress != AccountType::UNKNOWN) {
    Log::Error("ACCOUNTS: LOGIN: Attempt already in progress => type={0}", _loginTypeInProgress);
    aCallback(ReturnCode::BUSY);
    return;
  }
  if (aType == AccountType::GOOGLEPLAY && !platform::games::GamesSignIn::Installed()) {
    Log::Error("ACCOUNTS: LOGIN: {0}: The games app is not installed => {1}", aType, GPGS_APP_BUNDLE_ID);
    aCallback(ReturnCode::GOOGLE_PLAY_UPDATE_NEEDED);
    return;
  }
  // Type and callback must be in place before _makeToken: for a guest the continuation runs inside
  // that call, and _signInToBackend reads both.
  _loginTypeInProgress = aType;
  _loginCallback = std::move(aCallback);
  // The old session's tokens go before the new attempt starts, so a failure does not bring them
  // back. The refusals above return earlier and leave the current session alone.
  _sessionToken.clear();
  _sessionTicket.clear();
  _localPlayer.reset();
  Log::Info("ACCOUNTS: LOGIN: {0}: In-Progress", aType);
  auto self = Self();
  _makeToken(aType, [self](ReturnCode code, const std::string& token) {
    if (self) self->_signInToBackend(code, token);
  });
}

void AccountManager::_makeToken(AccountType aType, TokenContinuation aContinue) {
  switch (aType) {
    case AccountType::GUEST:
      // The token is a hash of the device identifier, so the same identifier gives the same token
      // at each sign-in. No outside service is asked, and the continuation runs at once.
      aContinue(ReturnCode::OK, LowerCase(StringsExtensions::ToSHA1(Helpers::getDeviceUniqueIdentifier())));
      return;
    case AccountType::FACEBOOK:
      FacebookManager::login([aType, aContinue](ReturnCode code) {
        if (code != ReturnCode::OK) {
          Log::Error("ACCOUNTS: LOGIN: {0}: SESSION: Failed => {1}", aType, ReturnCodeName(code));
          aContinue(code, {});
          return;
        }
        const UserProfile& user = FacebookManager::CurrentUser();
        Log::Info("ACCOUNTS: LOGIN: {0}: SESSION: Success => {1} => {2}", aType, user.UID(), user.Nickname());
        aContinue(ReturnCode::OK, FacebookManager::Session().tokenString);
      });
      return;
    // GAMECENTER comes this way too; if a code is obtained for it, _signInToBackend answers
    // NOT_SUPPORTED.
    default:
      _makeGamesToken(aType, std::move(aContinue));
  }
}

void AccountManager::_makeGamesToken(AccountType aType, TokenContinuation aContinue) {
  auto self = Self();
  auto authenticated = [self, aType, aContinue](bool success, const std::string& error) {
    if (!self) return;
    if (!success) {
      Log::Error("ACCOUNTS: LOGIN: {0}: SESSION: Failed => {1}", aType, error);
      aContinue(ReturnCode::SESSION_ERROR, {});
      return;
    }
    const platform::games::GamesUser& user = self->_games->LocalUser();
    Log::Info("ACCOUNTS: LOGIN: {0}: SESSION: Success => id={1} name={2}\n{1}", aType, user.id, user.userName);
    auto codeArrived = [aType, aContinue](const std::string& code) {
      if (code.empty()) {
        Log::Error("ACCOUNTS: LOGIN: {0}: SESSION: Failed => AuthCode could not be generated!", aType);
        aContinue(ReturnCode::SESSION_ERROR, {});
        return;
      }
      aContinue(ReturnCode::OK, code);
    };
    // The first code of a run is the one the sign-in just made; later ones must be asked for anew.
    const bool first = !self->_gpgFirstLoginComplete;
    // Set before the code is examined, so if the first one turns out empty the next attempt asks
    // for a fresh code.
    self->_gpgFirstLoginComplete = true;
    if (first) {
      codeArrived(self->_games->ServerAuthCode());
    } else {
      self->_games->RequestServerAuthCode(codeArrived);
    }
  };
  // A player already signed in to the games platform skips that step, and the same lambda goes
  // straight on to the code.
  if (_games->Authenticated()) {
    authenticated(true, {});
  } else {
    _games->Authenticate(authenticated);
  }
}

void AccountManager::_signInToBackend(ReturnCode aCode, const std::string& aToken) {
  const AccountType type = _loginTypeInProgress;
  // The failing branches of the token step pass an empty token, so that is the test, and their
  // code goes on to the caller.
  if (aToken.empty()) {
    Log::Error("ACCOUNTS: LOGIN: Session token could not be generated => type={0}", type);
    // The attempt is closed before the callback is run, and std::exchange empties the member
    // first. The callback may therefore call login again without getting BUSY or having its new
    // callback wiped.
    _loginTypeInProgress = AccountType::UNKNOWN;
    std::exchange(_loginCallback, {})(aCode);
    return;
  }
  _sessionToken = aToken;
  auto self = Self();
  auto done = [self](const platform::backend::CallResult& result, const wire::backend::LoginResult& reply) {
    if (!self) return;
    if (result.Ok()) {
      self->_onLoginReply(reply);
    } else {
      self->_onLoginError(result);
    }
  };
  // Each type proves itself differently: a guest by the device token alone, the others by a user
  // id together with the token or code.
  switch (type) {
    case AccountType::GUEST:
      _backend->LoginWithDevice(aToken, "Desktop", Common::Utilities::OperatingSystemDescription(), done);
      return;
    case AccountType::FACEBOOK:
      _backend->LoginWithSocial(FacebookManager::Session().userId, aToken, done);
      return;
    case AccountType::GOOGLEPLAY:
      _backend->LoginWithGamesAccount(_games->LocalUser().id, aToken, done);
      return;
    default:
      _loginTypeInProgress = AccountType::UNKNOWN;
      // The token was stored above, before the type was known to be unsupported, so it is taken
      // back here.
      _sessionToken.clear();
      Log::Error("ACCOUNTS: LOGIN: Unsupported account type => {0}", type);
      std::exchange(_loginCallback, {})(ReturnCode::NOT_SUPPORTED);
  }
}

}  // namespace Kestrune::ToolBox::Accounts
