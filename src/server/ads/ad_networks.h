#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/backend/backend.h"

namespace server::ads {

struct AdReply {
  int status = 200;
  std::string body;
};

// One rewarded zone of a network: the coins a watched video earns.
struct AdZoneRules {
  std::string rewardName = "coins";
  std::int64_t rewardAmount = 0;
  int seconds = 0;
};

struct AdNetworkRules {
  std::string appId;
  std::map<std::string, AdZoneRules, std::less<>> zones;
};

// The game's accounts at the two networks, as the game's providers are set up with them.
std::map<std::string, AdNetworkRules, std::less<>> StandInAdNetworks();

// The rewarded-video networks: they hand out videos for a player and, when one is watched to its
// end, credit the player's coins at the backend once. Plain calls, any thread.
class AdNetworks {
 public:
  AdNetworks(backend::Backend& backend, std::map<std::string, AdNetworkRules, std::less<>> networks);

  AdReply Handle(std::string_view method, std::string_view path, std::string_view body);

 private:
  struct ServedAd {
    std::string network;
    std::string zone;
    std::string playerId;
    std::int64_t expiresAt = 0;
  };
  AdReply Configure(const AdNetworkRules& network, const nlohmann::json& request);
  AdReply Serve(std::string_view networkName, const AdNetworkRules& network, const std::string& userId,
                const nlohmann::json& request);
  AdReply Complete(std::string_view networkName, const AdNetworkRules& network, std::string_view adId);

  backend::Backend& backend_;
  std::map<std::string, AdNetworkRules, std::less<>> networks_;
  std::mutex mutex_;
  std::map<std::string, ServedAd, std::less<>> served_;
};

}  // namespace server::ads
