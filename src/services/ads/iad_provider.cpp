#include "services/ads/iad_provider.h"

#include "engine/core/runtime.h"

namespace Kestrune::ToolBox::Ads {

AdProviderEvents& IADProvider::Events() { return engine::Runtime::Current().Local<AdProviderEvents>(); }

void IADProvider::fireInitialized(AdProviderType aType, bool aSuccess) {
  Events().evInitialized.Raise(aType, aSuccess);
}

void IADProvider::fireRewardedVideoComplete(AdProviderType aType, std::int32_t aReward) {
  Events().evRewardedVideoComplete.Raise(aType, aReward);
}

}  // namespace Kestrune::ToolBox::Ads
