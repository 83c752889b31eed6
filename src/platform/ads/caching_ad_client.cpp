#include "platform/ads/caching_ad_client.h"

#include "engine/core/runtime.h"
#include "wire/ads/ad_endpoints.h"

namespace platform::ads {

CachingAdClient::CachingAdClient(engine::Runtime& runtime)
    : runtime_(runtime), network_(runtime, std::string(wire::ads::kNetworkTwo)) {
  runtime_.AddSystem(*this);
  // The locations are the zones of this network.
  network_.On().configured = [this](const std::vector<AdZone>& zones) {
    ready_ = !zones.empty();
    if (handlers_.initialized) handlers_.initialized(ready_);
  };
  network_.On().loaded = [this](const std::shared_ptr<LoadedAd>& ad) {
    loaded_[ad->zoneId] = ad;
    if (handlers_.rewardedVideoLoaded) handlers_.rewardedVideoLoaded(ad->zoneId);
  };
  network_.On().loadFailed = [this](const std::string& location) { loaded_.erase(location); };
  network_.On().expiring = [this](const std::shared_ptr<LoadedAd>& ad) {
    if (loaded_.count(ad->zoneId) != 0 && loaded_[ad->zoneId] == ad) loaded_.erase(ad->zoneId);
    if (autoCache_) CacheRewardedVideo(ad->zoneId);
  };
  network_.On().reward = [this](const std::string& location, bool success, const std::string&, int amount) {
    if (success && handlers_.rewardedVideoCompleted) handlers_.rewardedVideoCompleted(location, amount);
  };
  network_.On().closed = [this](const std::shared_ptr<LoadedAd>& ad) {
    if (handlers_.rewardedVideoClosed) handlers_.rewardedVideoClosed(ad->zoneId);
    if (autoCache_) CacheRewardedVideo(ad->zoneId);
  };
}

CachingAdClient::~CachingAdClient() { runtime_.RemoveSystem(*this); }

void CachingAdClient::BeforeUpdate() {
  if (started_) return;
  started_ = true;
  network_.Configure(std::string(kAppId), network_.UserId(), {std::string(kDefaultLocation)});
}

double CachingAdClient::NextFrameDue() const {
  return started_ ? engine::kNoFrameDue : runtime_.GetTime().realtimeSinceStartup;
}

void CachingAdClient::SetCustomId(std::string id) {
  network_.SetUserId(std::move(id));
  // Videos are handed out only for a known player, so the first one is asked for once there is one.
  if (autoCache_ && ready_ && loaded_.count(std::string(kDefaultLocation)) == 0) {
    CacheRewardedVideo(std::string(kDefaultLocation));
  }
}

void CachingAdClient::CacheRewardedVideo(const std::string& location) {
  if (!ready_ || network_.UserId().empty()) return;
  const auto found = loaded_.find(location);
  if (found != loaded_.end()) return;  // loaded or loading
  loaded_[location] = nullptr;
  network_.RequestAd(location, AdOptions{});
}

bool CachingAdClient::HasRewardedVideo(const std::string& location) const {
  const auto found = loaded_.find(location);
  return found != loaded_.end() && found->second && !network_.Expired(*found->second);
}

void CachingAdClient::ShowRewardedVideo(const std::string& location) {
  if (!HasRewardedVideo(location)) return;
  auto ad = std::exchange(loaded_[location], nullptr);
  loaded_.erase(location);
  network_.Show(ad);
}

}  // namespace platform::ads
