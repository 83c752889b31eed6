/*
 * Signs seat accounts in at the backend and fetches their realtime tokens, answering through
 * callbacks. login() stores the account id and ticket under the custom id; getPhotonToken() builds
 * on that entry and stores it again with the token, so a successful login must come first.
 * presignSeatAccounts() runs both steps early, which lets later calls be answered from the cache.
 */
#include "gameplay/seats/seat_accounts.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "gameplay/photon/photon_constants.h"
#include "platform/backend/backend_client.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/cache.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Cache;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
namespace pb = platform::backend;

namespace {

// The device's sessions and its way to the backend for them.
struct SeatAccountState {
  Cache<SessionInfo> sessions;
};

// The state hangs on the current runtime, so one must be current both when these functions are
// called and when their replies arrive.
SeatAccountState& State() { return engine::Runtime::Current().Local<SeatAccountState>(); }

// Each call gets a client of its own: a seat's ticket must never ride on another account's call.
std::unique_ptr<pb::BackendClient> NewClient() {
  const auto& http = engine::Runtime::Current().GetWorld().http;
  // Both callers turn a null client into a logged failure and an empty callback.
  if (!http) return nullptr;
  pb::BackendClientOptions options;
  std::string title = GameProfile::GameProfileHandler::CurrentProfile().PlayFabAppID();
  // Without a title in the profile the client's default options stay in force.
  if (!title.empty()) {
    options.titleId = title;
    options.baseUrl = "https://" + title + ".tumbleyard.test";
  }
  return std::make_unique<pb::BackendClient>(*http, options);
}

std::optional<SessionInfo> Cached(const std::string& customId) {
  // The caller gets a copy of the session, so later changes to the cache don't touch it.
  if (!State().sessions.hasKey(customId)) return std::nullopt;
  return State().sessions.getValue(customId);
}

std::string Describe(const pb::CallResult& result) {
  return fmt::format("{} {} {}", result.httpStatus, result.code, result.error.empty() ? result.message : result.error);
}

// No reply, a reply whose body refuses, and a refusal at the HTTP level each read differently.
void LogLoginFailure(const std::string& customId, const pb::CallResult& result) {
  if (result.status == pb::CallStatus::Unreachable) {
    Log::Error("HELPERS: PLAYFAB: LOGIN: {0}: Failed =>\n{1}", customId, result.message);
  } else if (result.httpStatus == 200) {
    Log::Error("HELPERS: PLAYFAB: LOGIN: {0}: Failed => {1} {2}", customId, result.code,
               result.error.empty() ? result.message : result.error);
  } else {
    Log::Error("HELPERS: PLAYFAB: LOGIN: {0}: Failed => {1} {2}\n{3}", customId, result.httpStatus, result.error,
               result.message);
  }
}

}  // namespace

void PlayfabHelpers::login(const std::string& aCustomId, Callback aCallback) {
  // With a cached session the callback runs before login() returns, so callers must be ready for
  // an immediate answer as well as a late one.
  if (std::optional<SessionInfo> session = Cached(aCustomId)) return aCallback(session->UserId, session->SessionTicket);
  // The reply handler holds a copy of this pointer, which keeps the client alive after the
  // function has returned.
  std::shared_ptr<pb::BackendClient> client = NewClient();
  if (!client) {
    Log::Error("HELPERS: PLAYFAB: LOGIN: {0}: Failed =>\n{1}", aCustomId, "no connection");
    return aCallback({}, {});
  }
  client->LoginWithCustomId(
      aCustomId, [aCustomId, client, aCallback](const pb::CallResult& result, const wire::backend::LoginResult& reply) {
        if (!result.Ok()) {
          LogLoginFailure(aCustomId, result);
          return aCallback({}, {});
        }
        // The empty token marks one still to be fetched. The session is stored before the callback
        // runs, because the callback may go straight on to getPhotonToken(), which fails without
        // this entry.
        State().sessions.add(aCustomId, SessionInfo{reply.playFabId, reply.sessionTicket, {}}, SESSION_EXPIRY_TIME);
        aCallback(reply.playFabId, reply.sessionTicket);
      });
}

void PlayfabHelpers::getPhotonToken(const std::string& aCustomId, const std::string& aPhotonAppId, Callback aCallback) {
  // This call doesn't sign in by itself: an account without a cached session gets the failure
  // answer.
  std::optional<SessionInfo> session = Cached(aCustomId);
  if (!session) {
    Log::Error("HELPERS: PLAYFAB: TOKEN: {0}: Failed => Not signed in", aCustomId);
    return aCallback({}, {});
  }
  if (!session->PhotonToken.empty()) return aCallback(session->UserId, session->PhotonToken);
  std::shared_ptr<pb::BackendClient> client = NewClient();
  if (!client) {
    Log::Error("HELPERS: PLAYFAB: TOKEN: {0}: Failed =>\n{1}", aCustomId, "no connection");
    return aCallback({}, {});
  }
  client->SetSessionTicket(session->SessionTicket);
  // The handler carries its own copy of the session, so the token is stored with the id and ticket
  // it was requested for, whatever has happened to the cache entry meanwhile.
  client->GetRealtimeToken(aPhotonAppId,
                           [aCustomId, client, aCallback, known = *session](
                               const pb::CallResult& result, const wire::backend::PhotonTokenResult& reply) mutable {
                             // A successful reply without a token counts as a failure too, so an
                             // empty token is never cached or reported as success.
                             if (!result.Ok() || reply.photonCustomAuthenticationToken.empty()) {
                               Log::Error("HELPERS: PLAYFAB: TOKEN: {0}: Failed => {1}", aCustomId, Describe(result));
                               return aCallback({}, {});
                             }
                             known.PhotonToken = reply.photonCustomAuthenticationToken;
                             State().sessions.add(aCustomId, known, SESSION_EXPIRY_TIME);
                             aCallback(known.UserId, known.PhotonToken);
                           });
}

void PlayfabHelpers::presignSeatAccounts() {
  std::string appId(ToolBox::Photon::Constants::AppId);
  auto presign = [appId](const std::string& customId) {
    // The token step waits for the login's callback because it needs the stored session. It also
    // runs after a failed login and then ends at its own cache check.
    login(customId, [customId, appId](const std::string&, const std::string&) {
      getPhotonToken(customId, appId, [](const std::string&, const std::string&) {});
    });
  };
  for (std::int32_t n = 1; n <= 4; ++n) {
    presign(SeatNames::getBotId(n));
    presign(SeatNames::getNativeId(n));
  }
}

// The id is also the session's cache key. Numbers are padded to eight digits: 3 gives
// ks-bot-00000003.
std::string SeatNames::getBotId(std::int32_t aId) { return fmt::format("ks-bot-{:08d}", aId); }
std::string SeatNames::getNativeId(std::int32_t aId) { return fmt::format("ks-native-{:08d}", aId); }
// The pin is padded to five characters, enough for every non-negative 16-bit value: player P7 with
// pin 42 gives P7-00042.
std::string SeatNames::getGameName(const std::string& aPlayerUID, std::int16_t aPinCode) {
  return fmt::format("{}-{:05d}", aPlayerUID, aPinCode);
}

}  // namespace Kestrune::Ludo::Gameplay
