/*
 * Declares a singleton in front of the social network's client: static calls for the app,
 * underscore-prefixed instance methods that do the work, and the version and query texts they
 * share. Each request takes a callback that receives a ReturnCode, and the code decides whether
 * the other arguments carry anything. The client and the current user's profile belong to the
 * manager, so references to them must not outlive it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/social/social_client.h"
#include "services/account/account_enums.h"
#include "services/social/user_profile.h"
#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Accounts {

// The social network for the rest of the app: its sign-in with the user's own profile, one page of
// friends, and the invite and share dialogs.
class FacebookManager : public Common::Core::SingletonBehaviour<FacebookManager> {
 public:
  static constexpr std::string_view kTypeName = "FacebookManager";
  static void Describe(engine::TypeBuilder<FacebookManager>& /*type*/) {}

  // Goes both to the client and into each photo address, so the two stay on the same version.
  static constexpr std::string_view FB_API_VERSION = "v2.11";
  static const std::vector<std::string>& LOGIN_PERMISSIONS();
  // {0} takes FB_API_VERSION and {1} the profile's id; the call in _parseProfile must keep that
  // order.
  static constexpr std::string_view AVATAR_URL_FORMAT =
      "https://social.tumbleyard.test/{0}/{1}/picture?type=square&width=200&height=200";
  // With id 42 this gives 42?fields=id,first_name,gender,email,age_range,locale. _parseProfile
  // reads the fields after id, so a new one has to be added in both places.
  static constexpr std::string_view QUERY_PROFILE_SELF_FORMAT =
      "{0}?fields=id,first_name,gender,email,age_range,locale";
  // Asks for the same fields as the user's own profile, because both answers go through
  // _parseProfile; limit=100 caps the page.
  static constexpr std::string_view QUERY_FRIENDS_FORMAT =
      "{0}/friends?offset=0&limit=100&fields=id,first_name,gender,email,age_range,locale";

  using LoginCallback = std::function<void(ReturnCode)>;
  using ProfileCallback = std::function<void(ReturnCode, std::shared_ptr<const UserProfile> aProfile)>;
  using FriendsCallback = std::function<void(ReturnCode, std::int32_t aFetched, std::int32_t aTotal)>;
  using _GetFriendCallback =
      std::function<void(ReturnCode, std::optional<std::vector<std::shared_ptr<UserProfileMutable>>> aFriendChunk,
                         std::int32_t aTotalFriends, std::optional<std::string> aAfterToken)>;
  using AppRequestCallback = std::function<void(ReturnCode, const std::string& aErrorMessage,
                                                const std::vector<std::string>* aFriendsInvited)>;
  using FeedShareCallback = std::function<void(ReturnCode, const std::string& aErrorMessage)>;

  static bool IsReady();
  static bool IsLoggedIn();
  static platform::social::AccessToken Session();
  // A reference to the live profile: a later login or friends refresh changes what it shows.
  static const UserProfile& CurrentUser();

  static void login(LoginCallback aCallback);
  static void refreshFriends(FriendsCallback aCallback);
  // Null lists mean not given, and the callback may be empty.
  static void appRequest(std::string a_Message, const std::vector<std::string>* a_To,
                         const std::vector<std::string>* a_Filters, const std::vector<std::string>* a_ExcludeIds,
                         std::optional<int> a_MaxRecipients, std::string a_Data, std::string a_Title,
                         AppRequestCallback a_Callback);
  static void feedShare(std::string a_ToId, std::string a_Link, std::string a_LinkName, std::string a_LinkCaption,
                        std::string a_LinkDescription, std::string a_Picture, std::string a_MediaSource,
                        FeedShareCallback a_Callback);

  void initialize() override;
  void _login(LoginCallback aCallback);
  void _refreshFriends(FriendsCallback aCallback);
  void _appRequest(platform::social::AppRequestOptions aOptions, AppRequestCallback aCallback);
  void _feedShare(platform::social::FeedShareOptions aOptions, FeedShareCallback aCallback);

  // The device's social client, for the platform's dialog screens and for tests.
  platform::social::SocialClient& Client();

 private:
  // The profile pointer is null unless the code is OK.
  void _getProfile(const std::string& aUID, ProfileCallback aCallback);
  // Without a token the query starts at the first page; with one, &after= and the token are
  // appended.
  void _getFriends(std::optional<std::string> aAfterToken, _GetFriendCallback aCallback);
  void _loadOwnProfile(bool aAlreadyLoggedIn, LoginCallback aCallback);
  // Lets a late answer find out whether the manager still exists; lambdas capture this handle
  // instead of the bare pointer and test it before use.
  engine::Handle<FacebookManager> Self() { return this; }

  std::unique_ptr<platform::social::SocialClient> _client;
  UserProfileMutable _currentUser;
  std::optional<std::string> _afterToken;
};

// One social profile from the network's answer; the photo address carries the profile's own id.
std::shared_ptr<UserProfileMutable> _parseProfile(const std::string& aUID, const nlohmann::json& aProfileData);

}  // namespace Kestrune::ToolBox::Accounts
