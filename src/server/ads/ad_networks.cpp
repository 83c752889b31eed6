#include "server/ads/ad_networks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "wire/ads/ad_endpoints.h"
#include "wire/backend/endpoints.h"
#include "wire/backend/player_keys.h"

namespace server::ads {
namespace {

constexpr std::int64_t kAdLifetimeMs = std::int64_t{3600} * 1000;
constexpr std::size_t kMaxZones = 16;
constexpr std::size_t kMaxServed = 10'000;

AdReply Refuse(int status, std::string_view error) { return {status, nlohmann::json{{"error", error}}.dump()}; }

std::string TextMember(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "<title>:<player>" to the player, when the title is this game's.
std::string PlayerOf(const std::string& userId) {
  const auto colon = userId.find(':');
  if (colon == std::string::npos || userId.substr(0, colon) != wire::backend::endpoints::kTitleId) return {};
  return userId.substr(colon + 1);
}

}  // namespace

std::map<std::string, AdNetworkRules, std::less<>> StandInAdNetworks() {
  return {{std::string(wire::ads::kNetworkOne), {"tumbleyard-video", {{"rewarded-coins", {"coins", 250, 5}}}}},
          {std::string(wire::ads::kNetworkTwo), {"tumbleyard-reward", {{"Default", {"coins", 200, 4}}}}}};
}

AdNetworks::AdNetworks(backend::Backend& backend, std::map<std::string, AdNetworkRules, std::less<>> networks)
    : backend_(backend), networks_(std::move(networks)) {}

AdReply AdNetworks::Handle(std::string_view method, std::string_view path, std::string_view body) {
  if (method != "POST") return Refuse(405, "only POST is answered");
  if (body.size() > wire::backend::endpoints::kMaxRequestBytes) return Refuse(413, "the request is too long");
  if (!path.starts_with('/')) return Refuse(404, "no such network");
  path.remove_prefix(1);
  const auto slash = path.find('/');
  const auto network = networks_.find(path.substr(0, slash));
  if (network == networks_.end() || slash == std::string_view::npos) return Refuse(404, "no such network");
  const std::string_view call = path.substr(slash + 1);
  const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
  if (!request.is_object() || TextMember(request, "app_id") != network->second.appId) {
    return Refuse(403, "unknown application");
  }
  try {
    if (call == "configure") return Configure(network->second, request);
    if (call == "ads") return Serve(network->first, network->second, TextMember(request, "user_id"), request);
    if (call.starts_with("ads/") && call.ends_with("/complete")) {
      return Complete(network->first, network->second, call.substr(4, call.size() - 4 - 9));
    }
  } catch (const std::exception&) {
    return Refuse(500, "the network could not answer");
  }
  return Refuse(404, "no such call");
}

// A network may start before anybody has signed in: videos, not the set-up, need a player.
AdReply AdNetworks::Configure(const AdNetworkRules& network, const nlohmann::json& request) {
  const auto zones = request.find("zones");
  if (zones == request.end() || !zones->is_array() || zones->size() > kMaxZones) {
    return Refuse(400, "zones must be a short list");
  }
  nlohmann::json known = nlohmann::json::array();
  for (const auto& id : *zones) {
    if (!id.is_string()) continue;
    const auto zone = network.zones.find(id.get<std::string>());
    if (zone == network.zones.end()) continue;
    known.push_back({{"id", zone->first},
                     {"rewarded", true},
                     {"reward_name", zone->second.rewardName},
                     {"reward_amount", zone->second.rewardAmount}});
  }
  return {200, nlohmann::json{{"zones", std::move(known)}}.dump()};
}

AdReply AdNetworks::Serve(std::string_view networkName, const AdNetworkRules& network, const std::string& userId,
                          const nlohmann::json& request) {
  const std::string playerId = PlayerOf(userId);
  if (playerId.empty()) return Refuse(400, "user_id must name a player of this game");
  const auto zone = network.zones.find(TextMember(request, "zone"));
  if (zone == network.zones.end()) return Refuse(404, "no such zone");
  std::string adId;
  std::int64_t now = 0;
  backend_.Serve([&](backend::BackendContext& context) {
    adId = context.NewId();
    now = context.Now();
  });
  const std::lock_guard lock(mutex_);
  std::erase_if(served_, [now](const auto& entry) { return entry.second.expiresAt <= now; });
  if (served_.size() >= kMaxServed) return Refuse(503, "no video is available");
  served_[adId] = {std::string(networkName), zone->first, playerId, now + kAdLifetimeMs};
  return {
      200,
      nlohmann::json{
          {"ad", adId}, {"zone", zone->first}, {"seconds", zone->second.seconds}, {"expires_in", kAdLifetimeMs / 1000}}
          .dump()};
}

AdReply AdNetworks::Complete(std::string_view networkName, const AdNetworkRules& network, std::string_view adId) {
  ServedAd ad;
  {
    const std::lock_guard lock(mutex_);
    const auto found = served_.find(adId);
    if (found == served_.end() || found->second.network != networkName) return Refuse(404, "no such video");
    ad = found->second;
    served_.erase(found);
  }
  const AdZoneRules& zone = network.zones.find(ad.zone)->second;
  AdReply reply = Refuse(404, "no such player");
  backend_.Serve([&](backend::BackendContext& context) {
    if (ad.expiresAt <= context.Now()) {
      reply = Refuse(410, "the video has expired");
      return;
    }
    const auto account = context.accounts.Find(ad.playerId);
    if (!account || account->kind != store::AccountKind::Player) return;
    const auto change = context.database.Transaction([&] {
      return context.wallet.Apply(ad.playerId, wire::backend::kCoins, zone.rewardAmount, "rewarded video",
                                  "ad:" + std::string(adId), context.Now());
    });
    if (change != store::BalanceChange::Applied && change != store::BalanceChange::AlreadyApplied) {
      reply = Refuse(409, "the reward cannot be credited");
      return;
    }
    reply = {200,
             nlohmann::json{{"zone", ad.zone}, {"reward_name", zone.rewardName}, {"reward_amount", zone.rewardAmount}}
                 .dump()};
  });
  return reply;
}

}  // namespace server::ads
