/*
 * Declares the singleton that holds the player's record, the session and the backend client. Game
 * code uses the static functions, which read the instance's state or pass a request to the
 * matching underscore method, and results come back through callbacks carrying a ReturnCode. The
 * private methods are the steps of a sign-in, sharing the type in progress and the stored
 * callback. initialize must have run before a request is made, since it creates the clients that
 * the requests use.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/backend_client.h"
#include "platform/games/games_sign_in.h"
#include "services/account/account_enums.h"
#include "services/account/mutable_player.h"
#include "toolbox/core/singleton_behaviour.h"
#include "wire/backend/player_keys.h"

namespace Kestrune::ToolBox::Accounts {

// The signed-in player's gateway to the backend: the sign-in, and the calls that change and re-read
// the account. The record changes only once the backend has answered. Nothing here is persisted.
class AccountManager : public Common::Core::SingletonBehaviour<AccountManager> {
 public:
  static constexpr std::string_view kTypeName = "AccountManager";
  static void Describe(engine::TypeBuilder<AccountManager>& /*type*/) {}

  // The VC names are keys among the inventory's currencies and the BALANCE names are keys in the
  // read-only data. The player's coins and gems are each the sum of both.
  static constexpr std::string_view VC_COINS = wire::backend::kCoins;
  static constexpr std::string_view VC_GEMS = wire::backend::kGems;
  static constexpr std::string_view BALANCE_COINS = wire::backend::kBalanceCoins;
  static constexpr std::string_view BALANCE_GEMS = wire::backend::kBalanceGems;
  static constexpr std::string_view PROFILE_DEFAULT_NICKNAME = "Player";
  static constexpr std::string_view PROFILE_DEFAULT_AVATAR =
      "https://content.tumbleyard.test/content/ludo/avatars/default.png";
  static constexpr std::string_view GPGS_APP_BUNDLE_ID = "com.google.android.play.games";
  static constexpr std::string_view GPGS_APP_STORE_LINK =
      "https://play.google.com/store/apps/details?id=com.google.android.play.games";

  using CallbackLogin = std::function<void(ReturnCode)>;
  using CallbackPhotonToken = std::function<void(ReturnCode, const std::optional<std::string>& aToken)>;
  using CallbackSetNickname = std::function<void(ReturnCode)>;
  using CallbackSetAvatar = std::function<void(ReturnCode)>;
  using CallbackUpdateData = std::function<void(ReturnCode)>;
  using CallbackRefreshInventory = std::function<void(ReturnCode)>;
  using CallbackRefreshFriendList = std::function<void(ReturnCode, std::int32_t aCurFriend, std::int32_t aTotalFriends,
                                                       const std::string& aFriendId)>;
  using CallbackRefreshPlayerProfile = std::function<void(ReturnCode)>;
  using CallbackPlayerProfile = std::function<void(ReturnCode, std::shared_ptr<Player> aPlayerProfile)>;
  // A value of nothing removes its key.
  using DataList = std::map<std::string, std::optional<std::string>>;

  // Hands out the record itself, not a copy, so a change made through it is seen by every reader.
  static MutablePlayer& LocalPlayer();
  // False until LateUpdate has seen the social manager ready; it says nothing about being signed
  // in.
  static bool IsReady();
  static bool IsLoggedIn();
  static bool NewAccount();
  // The token is what _makeToken produced for the backend sign-in. Both this and the ticket are
  // returned by reference and cleared when a new sign-in begins, so copy them if they must outlast
  // it.
  static const std::string& SessionToken();
  static const std::string& SessionTicket();
  static const std::map<std::string, std::string>& TitleData();

  static void login(AccountType aType, CallbackLogin aCallback);
  // The callback's text is present only with OK; with other codes it is empty.
  static void getPhotonToken(std::string_view aAppId, CallbackPhotonToken aCallback);
  static void setNickname(std::string_view aName, CallbackSetNickname aCallback);
  static void setAvatar(std::string_view aAvatarURL, CallbackSetAvatar aCallback);
  // A true aPrivate is passed on with the request and is not kept in the local record.
  static void updateData(const DataList& aDataList, bool aPrivate, CallbackUpdateData aCallback);
  static void refreshInventory(CallbackRefreshInventory aCallback);
  static void refreshFriendList(CallbackRefreshFriendList aCallback);
  static void fetchPlayerProfile(std::string_view aUID, CallbackPlayerProfile aCallback);
  static void refreshPlayerProfile(CallbackRefreshPlayerProfile aCallback);

  void initialize() override;
  void LateUpdate() override;

  void _login(AccountType aType, CallbackLogin aCallback);
  void _getPhotonToken(std::string_view aAppId, CallbackPhotonToken aCallback);
  void _setNickname(std::string_view aName, CallbackSetNickname aCallback);
  void _setAvatar(std::string_view aAvatarURL, CallbackSetAvatar aCallback);
  void _updateData(const DataList& aDataList, bool aPrivate, CallbackUpdateData aCallback);
  void _refreshInventory(CallbackRefreshInventory aCallback);
  void _refreshFriendList(CallbackRefreshFriendList aCallback);
  void _fetchPlayerProfile(std::string_view aUID, CallbackPlayerProfile aCallback);
  void _refreshPlayerProfile(CallbackRefreshPlayerProfile aCallback);

  // The signed-in backend client, shared with the other services that act for the player.
  platform::backend::BackendClient& Backend() { return *_backend; }
  // Like Backend, this dereferences a pointer that initialize fills, so it must not be called
  // earlier.
  platform::games::GamesSignIn& GamesPlatform() { return *_games; }

 private:
  using TokenContinuation = std::function<void(ReturnCode, const std::string& aToken)>;
  // Must end by calling aContinue with OK and a token, or with an error code and an empty text.
  void _makeToken(AccountType aType, TokenContinuation aContinue);
  void _makeGamesToken(AccountType aType, TokenContinuation aContinue);
  void _signInToBackend(ReturnCode aCode, const std::string& aToken);
  void _onLoginReply(const wire::backend::LoginResult& aReply);
  void _onLoginError(const platform::backend::CallResult& aError);
  void _applyDefaultProfile(const wire::backend::PlayerProfile& aAccountInfo);
  void _locate();
  void _completeLogin();
  // Callbacks capture this handle in place of a bare pointer, so they can test whether the manager
  // is still there when a reply arrives.
  engine::Handle<AccountManager> Self() { return this; }

  // Declared ahead of _backend on purpose: members are destroyed in reverse order, so the
  // transport outlives the client built on it.
  std::shared_ptr<engine::HttpTransport> _transport;
  std::unique_ptr<platform::backend::BackendClient> _backend;
  std::unique_ptr<platform::games::GamesSignIn> _games;
  bool _isInitialized = false;
  // Reset at the start of each accepted sign-in, and otherwise changed by the calls once a reply
  // succeeds.
  MutablePlayer _localPlayer;
  bool _newAccount = false;
  std::string _sessionToken;
  std::string _sessionTicket;
  std::map<std::string, std::string> _titleData;
  // Doubles as the busy flag: UNKNOWN means that no attempt is running. Each way out of a sign-in
  // has to restore it, or later attempts would all get BUSY.
  AccountType _loginTypeInProgress = AccountType::UNKNOWN;
  // Belongs to the running attempt. It is moved out before it is called, so it cannot fire twice.
  CallbackLogin _loginCallback;
  // Lasts as long as the manager and is not cleared by a new sign-in, because the games platform's
  // first code can be used only for the first one.
  bool _gpgFirstLoginComplete = false;
};

}  // namespace Kestrune::ToolBox::Accounts
