/*
 * Posts a JSON object to a named endpoint of the bonus web service and reports the outcome through
 * an optional callback. request() refuses an empty endpoint, builds the address and body, then
 * either sends the request or, without a network, feeds a reply of its own to the same handler.
 * That handler sorts the outcome into a request that did not finish, a status other than 200, and
 * success, and logs each one.
 */
#include "services/web/orvanta_helpers.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/device_info.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::ToolBox::Common::Utilities {

using Logger::Log;

namespace {

// Above every priority of the download queue, whose highest is 100.
constexpr int kRequestPriority = 10001;
// The version of the game's own engine, as servers see it in the User-Agent.
constexpr std::string_view kEngineVersion = "1.0";

}  // namespace

std::string OrvantaHelpers::_getEndpointURL(std::string_view aEndpoint) {
  return toolkit::Format(URLFormat, BaseURL, BaseGame, APIVersion, aEndpoint);
}

void OrvantaHelpers::request(std::string_view aEndpoint, const std::map<std::string, std::string>* aData,
                             Callback aCallback) {
  const std::string endpoint(aEndpoint);
  if (endpoint.empty()) {
    Log::Error("ORVANTA: REQUEST: Endpoint can't be null or empty!");
    if (aCallback) aCallback(endpoint, false, "Endpoint cannot be null or empty!");
    return;
  }
  const std::string url = _getEndpointURL(endpoint);
  nlohmann::ordered_json body = {
      {std::string(ParamGameId), GameProfile::GameProfileHandler::CurrentProfile().PlayFabAppID()},
      {std::string(ParamSessionTicket), Accounts::AccountManager::SessionTicket()}};
  if (aData != nullptr) {
    // Added after the two fixed entries, so a key of the same name replaces the value set above.
    for (const auto& [key, value] : *aData) body[key] = value;
  }
  const engine::World& world = engine::Runtime::Current().GetWorld();
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.priority = kRequestPriority;
  request.headers = {{"Accept-Encoding", std::string(HdrAcceptEncoding)},
                     {"Content-Type", std::string(HdrContentType)},
                     {"Cache-Control", "no-cache"},
                     {"User-Agent", toolkit::Format("{0} {1} (Plinth {2}) ({3})", world.applicationId,
                                                    world.applicationVersion, kEngineVersion, kPlatformName)}};
  request.body = body.dump();
  // Captures copies, because the handler may run after request() has returned and its locals are
  // gone.
  auto done = [endpoint, url, aCallback](const engine::HttpReply& reply) {
    if (reply.outcome != engine::HttpOutcome::Finished) {
      // Keeps the failure text from being empty when the reply gives no reason.
      const std::string failure = reply.error.empty() ? "the request ended without a reply" : reply.error;
      Log::Error("ORVANTA: REQUEST: {0}: '{1}' => {2}\n{3}", endpoint, url, failure, failure);
      if (aCallback) aCallback(endpoint, false, failure);
      return;
    }
    const std::string status = toolkit::Format("{0} {1}", reply.status, reply.statusMessage);
    // Only 200 counts as success: a 204 is reported as a failure, with its code and message as the
    // text, such as 204 No Content.
    if (reply.status != 200) {
      Log::Error("ORVANTA: REQUEST: {0}: '{1}' => {2}\n{3}", endpoint, url, status, reply.body);
      if (aCallback) aCallback(endpoint, false, status);
      return;
    }
    Log::Info("ORVANTA: REQUEST: {0}: '{1}' => {2}\n{3}", endpoint, url, status, reply.body);
    // The body is passed on as received; reading it is left to the callback.
    if (aCallback) aCallback(endpoint, true, reply.body);
  };
  // Goes through the same handler as a real reply, so the logging and the callback are not written
  // twice.
  if (!world.http) {
    engine::HttpReply offline;
    offline.error = "the device has no network";
    done(offline);
    return;
  }
  world.http->Send(std::move(request), std::move(done));
}

}  // namespace Kestrune::ToolBox::Common::Utilities
