/*
 * Holds what the providers share: raising events on the device-wide list, and the first checks
 * before a video is shown.
 */
#include "services/ads/iad_provider.h"

#include "engine/core/runtime.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Ads {

// Looked up through the current runtime on each call, so handlers belong to that runtime and not
// to a provider.
AdProviderEvents& IADProvider::Events() { return engine::Runtime::Current().Local<AdProviderEvents>(); }

void IADProvider::fireInitialized(AdProviderType aType, bool aSuccess) {
  Events().evInitialized.Raise(aType, aSuccess);
}

void IADProvider::fireRewardedVideoComplete(AdProviderType aType, std::int32_t aReward) {
  Events().evRewardedVideoComplete.Raise(aType, aReward);
}

bool IADProvider::_mayShow(AdType aType) const {
  using Common::Utilities::Logger::Log;
  // Readiness comes first, so a provider that hasn't started logs that reason whatever the type.
  if (!IsReady()) {
    Log::Error("ADS: PROVIDER: {0}: showAd: Not ready!", ProviderName());
    return false;
  }
  if (aType != AdType::REWARDED) {
    Log::Error("ADS: PROVIDER: {0}: showAd: Unsupported ad type => {1}", ProviderName(), aType);
    return false;
  }
  return true;
}

}  // namespace Kestrune::ToolBox::Ads
