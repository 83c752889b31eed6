/*
 * Adapts a client that caches videos by itself to the provider interface. initialize() only
 * installs handlers; the client's initialized event then sets readiness, turns automatic caching
 * on and asks for the first video. Since the client holds the videos, the provider keeps no flag
 * for them and asks the client each time.
 */
#include "services/ads/cb_provider.h"

#include "platform/ads/ad_screen.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Ads::Providers {

using Common::Utilities::Logger::Log;
using platform::ads::CachingAdClient;

CBProvider::CBProvider(engine::Runtime& runtime) : IADProvider(AdProviderType::CHARTBOOST), _client(runtime) {
  _client.Network().SetPresenter(std::make_shared<platform::ads::AdScreen>(runtime));
}

void CBProvider::initialize() {
  auto& on = _client.On();
  on.initialized = [this](bool success) {
    // The flag follows the result and is set before the event, which is raised for a failure too.
    _isReady = success;
    if (success) {
      Log::Info("ADS: PROVIDER: {0}: Initialized!", ProviderName());
      _client.SetAutoCacheAds(true);
      // Caching, asking and showing must name the same location, or isAvailable() would ask about
      // a place where nothing was requested.
      _client.CacheRewardedVideo(std::string(CachingAdClient::kDefaultLocation));
    } else {
      Log::Error("ADS: PROVIDER: {0}: Initialization failed!", ProviderName());
    }
    fireInitialized(AdProviderType::CHARTBOOST, _isReady);
  };
  on.rewardedVideoLoaded = [this](const std::string& location) {
    Log::Debug("ADS: PROVIDER: {0}: Rewarded video cached => {1}", ProviderName(), location);
  };
  on.rewardedVideoClosed = [this](const std::string& location) {
    Log::Debug("ADS: PROVIDER: {0}: Rewarded video closed => {1}", ProviderName(), location);
  };
  on.rewardedVideoCompleted = [this](const std::string& location, int reward) {
    Log::Debug("ADS: PROVIDER: {0}: Rewarded video completed => {1} => {2}", ProviderName(), location, reward);
    fireRewardedVideoComplete(AdProviderType::CHARTBOOST, reward);
  };
}

// The id is passed on whether or not the provider is ready; an empty one is refused and never
// reaches the client.
void CBProvider::setUserId(const std::string& aUID) {
  if (aUID.empty()) {
    Log::Error("ADS: PROVIDER: {0}: showAd: User Id cannot be null or empty!", ProviderName());
    return;
  }
  _client.SetCustomId(aUID);
}

bool CBProvider::isAvailable(AdType aType) {
  return aType == AdType::REWARDED && _client.HasRewardedVideo(std::string(CachingAdClient::kDefaultLocation));
}

void CBProvider::showAd(AdType aType) {
  if (!_mayShow(aType)) return;
  // By now the type is known to be REWARDED, so a no here means that no video is loaded.
  if (!isAvailable(aType)) {
    Log::Error("ADS: PROVIDER: {0}: showAd: Ad not cached => {1}", ProviderName(), aType);
    return;
  }
  Log::Info("ADS: PROVIDER: {0}: showAd: Displaying ad of type => {1}", ProviderName(), aType);
  _client.ShowRewardedVideo(std::string(CachingAdClient::kDefaultLocation));
}

}  // namespace Kestrune::ToolBox::Ads::Providers
