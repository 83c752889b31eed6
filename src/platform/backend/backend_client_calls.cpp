#include "platform/backend/backend_client.h"

namespace platform::backend {

namespace wb = wire::backend;
namespace endpoints = wire::backend::endpoints;

void BackendClient::GetRealtimeToken(std::string applicationId, Callback<wb::PhotonTokenResult> done) {
  Call(endpoints::kGetRealtimeToken, wb::PhotonTokenRequest{std::move(applicationId)}, std::move(done));
}

void BackendClient::UpdateDisplayName(std::string name, Callback<wb::DisplayNameRequest> done) {
  Call(endpoints::kUpdateDisplayName, wb::DisplayNameRequest{std::move(name)}, std::move(done));
}

void BackendClient::UpdateAvatarUrl(std::string url, Callback<wb::EmptyResult> done) {
  Call(endpoints::kUpdateAvatarUrl, wb::AvatarUrlRequest{std::move(url)}, std::move(done));
}

void BackendClient::UpdateUserData(std::map<std::string, std::string> data, std::vector<std::string> keysToRemove,
                                   bool isPrivate, Callback<wb::EmptyResult> done) {
  wb::UpdateUserDataRequest request{std::move(data), std::move(keysToRemove),
                                    std::string(isPrivate ? wb::kPermissionPrivate : wb::kPermissionPublic)};
  Call(endpoints::kUpdateUserData, request, std::move(done));
}

void BackendClient::GetReadOnlyData(std::vector<std::string> keys, Callback<wb::ReadOnlyDataResult> done) {
  Call(endpoints::kGetReadOnlyData, wb::ReadOnlyDataRequest{std::move(keys)}, std::move(done));
}

void BackendClient::GetInventory(Callback<wb::InventoryResult> done) {
  Call(endpoints::kGetInventory, wb::EmptyRequest{}, std::move(done));
}

void BackendClient::GetPlayerProfile(std::string playerId, Callback<wb::PlayerProfileResult> done) {
  Call(endpoints::kGetPlayerProfile, wb::PlayerProfileRequest{std::move(playerId)}, std::move(done));
}

void BackendClient::GetFriendsList(bool includeSocialFriends, Callback<wb::FriendsListResult> done) {
  Call(endpoints::kGetFriendsList, wb::FriendsListRequest{includeSocialFriends}, std::move(done));
}

void BackendClient::AddFriend(std::string friendPlayerId, Callback<wb::AddFriendResult> done) {
  Call(endpoints::kAddFriend, wb::AddFriendRequest{std::move(friendPlayerId)}, std::move(done));
}

void BackendClient::GetCatalogItems(std::string catalogVersion, Callback<wb::CatalogResult> done) {
  Call(endpoints::kGetCatalogItems, wb::CatalogRequest{std::move(catalogVersion)}, std::move(done));
}

void BackendClient::PurchaseItem(std::string catalogVersion, std::string itemId, Callback<wb::PurchaseResult> done) {
  Call(endpoints::kPurchaseItem, wb::PurchaseRequest{std::move(catalogVersion), std::move(itemId)}, std::move(done));
}

}  // namespace platform::backend
