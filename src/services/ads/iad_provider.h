#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "services/ads/ad_types.h"

namespace Kestrune::ToolBox::Ads {

// The events every provider of a device raises; one list of handlers for all of them.
struct AdProviderEvents {
  engine::Event<AdProviderType, bool> evInitialized;
  engine::Event<AdProviderType, std::int32_t> evRewardedVideoComplete;
};

// One ad network adapted for the ad manager.
class IADProvider {
 public:
  virtual ~IADProvider() = default;

  AdProviderType ProviderType() const { return _providerType; }
  const std::string& UserId() const { return _userId; }
  std::int32_t RewardAmount() const { return _rewardAmount; }

  static AdProviderEvents& Events();

  virtual void fireInitialized(AdProviderType aType, bool aSuccess);
  virtual void fireRewardedVideoComplete(AdProviderType aType, std::int32_t aReward);

  virtual std::string_view ProviderName() const = 0;
  virtual bool IsReady() const = 0;
  virtual void initialize() = 0;
  virtual void setUserId(const std::string& aUID) = 0;
  virtual bool isAvailable(AdType aType) = 0;
  virtual void showAd(AdType aType) = 0;

 protected:
  explicit IADProvider(AdProviderType aType) : _providerType(aType) {}
  // Whether a video of the type may be shown at all; logs why not.
  bool _mayShow(AdType aType) const;

  AdProviderType _providerType;
  std::string _userId;
  std::int32_t _rewardAmount = -1;
};

}  // namespace Kestrune::ToolBox::Ads
