#pragma once

#include <string_view>

// The backend's REST interface: every call is a POST of a JSON object to one of these paths, and every
// reply is an envelope (see envelope.h) whose "Data" holds the reply record named beside the path.
namespace wire::backend::endpoints {

inline constexpr std::string_view kTitleId = "tumbleyard";
inline constexpr std::string_view kHost = "tumbleyard.tumbleyard.test";  // "<title id>.tumbleyard.test"

// Carries the session ticket of every call made after a sign-in.
inline constexpr std::string_view kTicketHeader = "X-Authentication";

// Sign-ins, answered with a LoginResult. Seat accounts (custom ids) and players never share an account.
inline constexpr std::string_view kLoginWithCustomId = "/Client/LoginWithCustomID";          // CustomLoginRequest
inline constexpr std::string_view kLoginWithDevice = "/Client/LoginWithDevice";              // DeviceLoginRequest
inline constexpr std::string_view kLoginWithSocial = "/Client/LoginWithSocial";              // SocialLoginRequest
inline constexpr std::string_view kLoginWithGamesAccount = "/Client/LoginWithGamesAccount";  // GamesLoginRequest

// Signed-in calls. Seat accounts may ask for realtime tokens and nothing else.
inline constexpr std::string_view kGetRealtimeToken = "/Client/GetPhotonAuthenticationToken";  // PhotonTokenRequest
inline constexpr std::string_view kUpdateDisplayName = "/Client/UpdateDisplayName";            // DisplayNameRequest
inline constexpr std::string_view kUpdateAvatarUrl = "/Client/UpdateAvatarUrl";                // AvatarUrlRequest
inline constexpr std::string_view kUpdateUserData = "/Client/UpdateUserData";                  // UpdateUserDataRequest
inline constexpr std::string_view kGetReadOnlyData = "/Client/GetUserReadOnlyData";            // ReadOnlyDataRequest
inline constexpr std::string_view kGetInventory = "/Client/GetUserInventory";                  // EmptyRequest
inline constexpr std::string_view kGetPlayerProfile = "/Client/GetPlayerProfile";              // PlayerProfileRequest
inline constexpr std::string_view kGetFriendsList = "/Client/GetFriendsList";                  // FriendsListRequest
inline constexpr std::string_view kAddFriend = "/Client/AddFriend";                            // AddFriendRequest
inline constexpr std::string_view kGetCatalogItems = "/Client/GetCatalogItems";                // CatalogRequest
inline constexpr std::string_view kPurchaseItem = "/Client/PurchaseItem";                      // PurchaseRequest

// Bounds of a request as a whole; each record bounds its own members.
inline constexpr std::size_t kMaxRequestBytes = std::size_t{64} << 10;

}  // namespace wire::backend::endpoints
