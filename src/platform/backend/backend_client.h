#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/http_transport.h"
#include "platform/backend/call_result.h"
#include "wire/backend/catalogue.h"
#include "wire/backend/endpoints.h"
#include "wire/backend/envelope.h"
#include "wire/backend/replies.h"
#include "wire/backend/requests.h"

namespace platform::backend {

template <class Reply>
using Callback = std::function<void(const CallResult&, const Reply&)>;

struct BackendClientOptions {
  std::string baseUrl = "https://" + std::string(wire::backend::endpoints::kHost);
  std::string titleId{wire::backend::endpoints::kTitleId};
  double timeoutSeconds = 15;
};

// The backend's calls over a device's HTTP transport. Every call ends in exactly one callback, from the
// transport's Poll, whatever the network or the server does; a reply that fails its checks is
// Malformed, never half read. A successful sign-in keeps its ticket for the calls that follow.
class BackendClient {
 public:
  explicit BackendClient(engine::HttpTransport& transport, BackendClientOptions options = {});

  const std::string& SessionTicket() const { return state_->ticket; }
  void SetSessionTicket(std::string ticket) { state_->ticket = std::move(ticket); }

  void LoginWithCustomId(std::string customId, Callback<wire::backend::LoginResult> done);
  void LoginWithDevice(std::string deviceId, std::string deviceModel, std::string os,
                       Callback<wire::backend::LoginResult> done);
  void LoginWithSocial(std::string socialId, std::string accessToken, Callback<wire::backend::LoginResult> done);
  void LoginWithGamesAccount(std::string gamesUserId, std::string serverAuthCode,
                             Callback<wire::backend::LoginResult> done);

  void GetRealtimeToken(std::string applicationId, Callback<wire::backend::PhotonTokenResult> done);
  void UpdateDisplayName(std::string name, Callback<wire::backend::DisplayNameRequest> done);
  void UpdateAvatarUrl(std::string url, Callback<wire::backend::EmptyResult> done);
  void UpdateUserData(std::map<std::string, std::string> data, std::vector<std::string> keysToRemove, bool isPrivate,
                      Callback<wire::backend::EmptyResult> done);
  void GetReadOnlyData(std::vector<std::string> keys, Callback<wire::backend::ReadOnlyDataResult> done);
  void GetInventory(Callback<wire::backend::InventoryResult> done);
  void GetPlayerProfile(std::string playerId, Callback<wire::backend::PlayerProfileResult> done);
  void GetFriendsList(bool includeSocialFriends, Callback<wire::backend::FriendsListResult> done);
  void AddFriend(std::string friendPlayerId, Callback<wire::backend::AddFriendResult> done);
  void GetCatalogItems(std::string catalogVersion, Callback<wire::backend::CatalogResult> done);
  void PurchaseItem(std::string catalogVersion, std::string itemId, Callback<wire::backend::PurchaseResult> done);

 private:
  struct State {
    std::string ticket;
  };
  using Interpreted = std::function<void(const CallResult&, const wire::backend::JsonDocument*)>;

  template <class Request, class Reply>
  void Call(std::string_view path, const Request& request, Callback<Reply> done) {
    Send(path, wire::backend::Encode(request),
         [done = std::move(done)](const CallResult& result, const wire::backend::JsonDocument* data) {
           Reply reply{};
           if (!result.Ok()) return done(result, reply);
           std::string reason;
           auto decoded = wire::backend::Decode<Reply>(&data->Root(), &reason);
           if (!decoded)
             return done(CallResult{CallStatus::Malformed, result.httpStatus, result.code, {}, reason}, reply);
           done(result, *decoded);
         });
  }
  void Login(std::string_view path, std::string body, Callback<wire::backend::LoginResult> done);
  void Send(std::string_view path, std::string body, Interpreted done);

  engine::HttpTransport& transport_;
  BackendClientOptions options_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::backend
