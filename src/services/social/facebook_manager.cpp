/*
 * Signs the user in to the social network, loads profiles and friends through its queries, and
 * opens the invite and share dialogs. Static calls forward to the singleton, which hands the work
 * to one client created in initialize(); that must run first, since the client pointer is used
 * without a test. Answers arrive in callbacks, where the client's error texts become ReturnCode
 * values. Login ends in _loadOwnProfile whether or not a dialog was needed, and _parseProfile
 * builds the user's own profile and the friends' alike. The shared state is _currentUser, which
 * login fills and a friends refresh extends.
 */
#include "services/social/facebook_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "platform/social/social_dialog_screens.h"
#include "toolbox/logging/log.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Logger::Log;
namespace social = platform::social;

const std::vector<std::string>& FacebookManager::LOGIN_PERMISSIONS() {
  static const std::vector<std::string> kPermissions = {"public_profile", "user_friends"};
  return kPermissions;
}

bool FacebookManager::IsReady() { return Instance()._client->IsInitialized(); }
bool FacebookManager::IsLoggedIn() { return Instance()._client->IsLoggedIn(); }
social::AccessToken FacebookManager::Session() { return Instance()._client->CurrentAccessToken(); }
const UserProfile& FacebookManager::CurrentUser() { return Instance()._currentUser; }
social::SocialClient& FacebookManager::Client() { return *_client; }

void FacebookManager::login(LoginCallback aCallback) { Instance()._login(std::move(aCallback)); }
void FacebookManager::refreshFriends(FriendsCallback aCallback) { Instance()._refreshFriends(std::move(aCallback)); }

void FacebookManager::appRequest(std::string a_Message, const std::vector<std::string>* a_To,
                                 const std::vector<std::string>* a_Filters,
                                 const std::vector<std::string>* a_ExcludeIds, std::optional<int> a_MaxRecipients,
                                 std::string a_Data, std::string a_Title, AppRequestCallback a_Callback) {
  social::AppRequestOptions options;
  options.message = std::move(a_Message);
  // A null list leaves the option at its default instead of being dereferenced; a given one is
  // copied, so the caller keeps its own.
  if (a_To != nullptr) options.to = *a_To;
  if (a_Filters != nullptr) options.filters = *a_Filters;
  if (a_ExcludeIds != nullptr) options.excludeIds = *a_ExcludeIds;
  options.maxRecipients = a_MaxRecipients;
  options.data = std::move(a_Data);
  options.title = std::move(a_Title);
  Instance()._appRequest(std::move(options), std::move(a_Callback));
}

void FacebookManager::feedShare(std::string a_ToId, std::string a_Link, std::string a_LinkName,
                                std::string a_LinkCaption, std::string a_LinkDescription, std::string a_Picture,
                                std::string a_MediaSource, FeedShareCallback a_Callback) {
  // The values are matched to the option fields by position, and all seven are strings, so a
  // swapped pair would still compile.
  Instance()._feedShare({std::move(a_ToId), std::move(a_Link), std::move(a_LinkName), std::move(a_LinkCaption),
                         std::move(a_LinkDescription), std::move(a_Picture), std::move(a_MediaSource)},
                        std::move(a_Callback));
}

void FacebookManager::initialize() {
  SingletonBehaviour::initialize();
  _client = std::make_unique<social::SocialClient>(GetRuntime());
  _client->SetGraphVersion(std::string(FB_API_VERSION));
  _client->SetDialogs(std::make_shared<social::SocialDialogScreens>(GetRuntime()));
  auto self = Self();
  _client->Init([self] {
    if (self) Log::Info("FACEBOOK: Initialized => {0}", self->_client->IsInitialized());
  });
}

// Answers NOT_READY before the client is initialised, and skips the login request for a user who
// is already logged in. The callback is called without a test, so it must not be empty.
void FacebookManager::_login(LoginCallback aCallback) {
  if (!_client->IsInitialized()) {
    Log::Error("FACEBOOK: LOGIN: SDK not initialized!");
    aCallback(ReturnCode::NOT_READY);
    return;
  }
  if (_client->IsLoggedIn()) {
    _loadOwnProfile(true, std::move(aCallback));
    return;
  }
  auto self = Self();
  _client->LogInWithReadPermissions(LOGIN_PERMISSIONS(), [self, aCallback](const social::LoginResult& result) {
    if (!self) return aCallback(ReturnCode::ERROR);
    // Cancelling is checked before the error text, so it is reported as USER_CANCELLED even if a
    // text came with it.
    if (result.cancelled) {
      Log::Warning("FACEBOOK: LOGIN: User cancelled login!");
      return aCallback(ReturnCode::USER_CANCELLED);
    }
    if (!result.error.empty()) {
      Log::Error("FACEBOOK: LOGIN: Failed => {0}\n{1}", result.error, result.rawResult);
      return aCallback(ReturnCode::ERROR);
    }
    self->_loadOwnProfile(false, aCallback);
  });
}

void FacebookManager::_loadOwnProfile(bool aAlreadyLoggedIn, LoginCallback aCallback) {
  auto self = Self();
  const std::string uid = _client->CurrentAccessToken().userId;
  _getProfile(uid, [self, uid, aAlreadyLoggedIn, aCallback](ReturnCode code,
                                                            const std::shared_ptr<const UserProfile>& profile) {
    // A profile failure, whatever its code, reaches the login callback as ERROR, and _currentUser
    // keeps its old values.
    if (code != ReturnCode::OK || !self) return aCallback(ReturnCode::ERROR);
    self->_client->ActivateApp();
    // copyFrom leaves the friends alone, so a repeated login does not empty a list already
    // fetched.
    self->_currentUser.copyFrom(profile.get());
    if (aAlreadyLoggedIn) Log::Info("FBAPI: LOGIN: User is already logged in => {0}", uid);
    aCallback(ReturnCode::OK);
  });
}

void FacebookManager::_getProfile(const std::string& aUID, ProfileCallback aCallback) {
  _client->API(toolkit::Format(QUERY_PROFILE_SELF_FORMAT, aUID), [aUID, aCallback](const social::GraphResult& result) {
    if (!result.error.empty()) {
      Log::Error("FACEBOOK: PROFILE: {0}: Failed => {1}\n{2}", aUID, result.error, result.rawResult);
      return aCallback(ReturnCode::ERROR, nullptr);
    }
    aCallback(ReturnCode::OK, _parseProfile(aUID, *result.resultDictionary));
  });
}

std::shared_ptr<UserProfileMutable> _parseProfile(const std::string& aUID, const nlohmann::json& aProfileData) {
  auto profile = std::make_shared<UserProfileMutable>();
  profile->setUID(aUID);
  profile->setPhotoURL(toolkit::Format(FacebookManager::AVATAR_URL_FORMAT, FacebookManager::FB_API_VERSION, aUID));
  // A field that is missing or not a string gives an empty text, so one odd value does not fail
  // the whole profile.
  auto text = [&aProfileData](const char* name) {
    const auto found = aProfileData.find(name);
    return found != aProfileData.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  profile->setNickname(text("first_name"));
  profile->setGender(text("gender"));
  profile->setEmail(text("email"));
  profile->setLocale(text("locale"));
  if (const auto range = aProfileData.find("age_range"); range != aProfileData.end() && range->is_object()) {
    if (const auto min = range->find("min"); min != range->end() && min->is_number_integer()) {
      // Clamped as 64 bits before narrowing, so the cast cannot overflow: 21 stays 21, -5 gives 0
      // and 5000 gives 200. Without a usable min the age stays 0.
      profile->setMinAge(static_cast<std::int32_t>(std::clamp<std::int64_t>(min->get<std::int64_t>(), 0, 200)));
    }
  }
  Log::Debug("FACEBOOK: PROFILE: {0}:\n{1}", aUID, profile->ToString());
  return profile;
}

void FacebookManager::_refreshFriends(FriendsCallback aCallback) {
  if (!_client->IsLoggedIn()) {
    Log::Error("FACEBOOK: FRIENDS: User is not logged-in!");
    aCallback(ReturnCode::NOT_READY, 0, 0);
    return;
  }
  // Dropped before the query, so the page that arrives replaces the old friends instead of being
  // added to them. After a failed query the list is empty.
  _currentUser.clearFriends();
  auto self = Self();
  _getFriends(std::nullopt,
              [self, aCallback](ReturnCode code, std::optional<std::vector<std::shared_ptr<UserProfileMutable>>> chunk,
                                std::int32_t /*total*/, std::optional<std::string> afterToken) {
                if (!self) return aCallback(ReturnCode::ERROR, 0, 0);
                if (code != ReturnCode::OK) return aCallback(code, 0, 0);
                self->_afterToken = std::move(afterToken);
                // An OK from _getFriends always carries a list, so the optional can be
                // dereferenced here and on the next line.
                self->_currentUser.addFriends(&*chunk);
                aCallback(ReturnCode::OK, static_cast<std::int32_t>(chunk->size()), 0);
              });
}

void FacebookManager::_getFriends(std::optional<std::string> aAfterToken, _GetFriendCallback aCallback) {
  std::string query = toolkit::Format(QUERY_FRIENDS_FORMAT, "me");
  if (aAfterToken) query += toolkit::Format("&after={0}", *aAfterToken);
  _client->API(std::move(query), [aCallback](const social::GraphResult& result) {
    Log::Debug("FACEBOOK: FRIENDS: RESPONSE:\n{0}", result.rawResult);
    if (!result.error.empty()) {
      Log::Error("FACEBOOK: FRIENDS: Failed => {0}\n{1}", result.error, result.rawResult);
      return aCallback(ReturnCode::ERROR, std::nullopt, 0, std::nullopt);
    }
    std::vector<std::shared_ptr<UserProfileMutable>> friends;
    if (const auto data = result.resultDictionary->find("data");
        data != result.resultDictionary->end() && data->is_array()) {
      for (const auto& entry : *data) {
        // Entries without a text id are skipped, because the profile and its photo address are
        // built from the id. Three entries, one of them with a numeric id, give two friends.
        if (!entry.is_object()) continue;
        const auto id = entry.find("id");
        if (id == entry.end() || !id->is_string()) continue;
        friends.push_back(_parseProfile(id->get<std::string>(), entry));
      }
    }
    // A reply with no data array still ends in OK, with an empty list.
    aCallback(ReturnCode::OK, std::move(friends), 0, std::nullopt);
  });
}

void FacebookManager::_appRequest(social::AppRequestOptions aOptions, AppRequestCallback aCallback) {
  _client->AppRequest(std::move(aOptions), [aCallback](const social::AppRequestResult& result) {
    // The error is logged even when no callback was given, which both dialogs allow.
    if (!result.error.empty()) {
      Log::Error("FBAPI: AppRequest: Error: " + result.error);
      if (aCallback) aCallback(ReturnCode::ERROR, result.error, nullptr);
      return;
    }
    if (!aCallback) return;
    if (result.cancelled) return aCallback(ReturnCode::USER_CANCELLED, "User cancelled!", nullptr);
    // The list is passed by address and belongs to the result, so a callback that needs it later
    // must copy it.
    aCallback(ReturnCode::OK, std::string(), &result.to);
  });
}

// Same order of outcomes as _appRequest: an error first, then cancelling, then OK with an empty
// message.
void FacebookManager::_feedShare(social::FeedShareOptions aOptions, FeedShareCallback aCallback) {
  _client->FeedShare(std::move(aOptions), [aCallback](const social::FeedShareResult& result) {
    if (!result.error.empty()) {
      Log::Error("FBAPI: PostFeed: Error: " + result.error);
      if (aCallback) aCallback(ReturnCode::ERROR, result.error);
      return;
    }
    if (!aCallback) return;
    if (result.cancelled) return aCallback(ReturnCode::USER_CANCELLED, "User cancelled!");
    aCallback(ReturnCode::OK, std::string());
  });
}

}  // namespace Kestrune::ToolBox::Accounts
