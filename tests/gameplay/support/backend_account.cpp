/*
 * Signs a player in at the backend by device id and fetches realtime tokens through the same
 * client, with both answers arriving in callbacks.
 */
#include "gameplay/support/backend_account.h"

namespace gameplay_testing {

namespace pb = platform::backend;

BackendAccount::BackendAccount(engine::HttpTransport& http, std::string deviceId, std::string nickname)
    : _client(std::make_unique<pb::BackendClient>(http)),
      _deviceId(std::move(deviceId)),
      _nickname(std::move(nickname)) {}

void BackendAccount::SignIn() {
  _client->LoginWithDevice(_deviceId, "test device", "Linux",
                           [this](const pb::CallResult& result, const wire::backend::LoginResult& login) {
                             // A failed login leaves _id as it was, so SignedIn() stays false
                             // after a first attempt that fails.
                             if (result.Ok()) _id = login.playFabId;
                           });
}

void BackendAccount::getPhotonToken(const std::string& aAppId, TokenCallback aCallback) {
  // The callback is captured by copy because the answer may come after the caller's reference is
  // gone. Any failure reaches it as -1.
  _client->GetRealtimeToken(aAppId,
                            [aCallback](const pb::CallResult& result, const wire::backend::PhotonTokenResult& reply) {
                              aCallback(result.Ok() ? kReturnCodeOk : -1, reply.photonCustomAuthenticationToken);
                            });
}

}  // namespace gameplay_testing
