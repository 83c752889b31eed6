#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/iad_provider.h"
#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Ads {

// Rewarded videos from two networks; the first network is always asked first. The coins a video
// earns are credited by the backend, so listeners re-read the balance rather than add to it.
class AdManager : public Common::Core::SingletonBehaviour<AdManager> {
 public:
  static constexpr std::string_view kTypeName = "AdManager";
  static void Describe(engine::TypeBuilder<AdManager>& /*type*/) {}

  using RewardedVideoListener = std::function<void(AdProviderType, std::int32_t)>;

  // The listener hears every finished video until its subscription ends or is removed.
  [[nodiscard]] static engine::Subscription addRewardedVideoListener(RewardedVideoListener aCallback);
  static void removeRewardedVideoListener(engine::Subscription& aSubscription);
  static void setUserId(const std::string& aUserId);
  static bool isAvailable(AdType aType);
  static bool showAd(AdType aType);

  void initialize() override;

  // In the order the manager asks them.
  const std::vector<std::pair<AdProviderType, std::unique_ptr<IADProvider>>>& Providers() const { return _providers; }

 private:
  IADProvider* _firstAvailable(AdType aType);

  std::vector<std::pair<AdProviderType, std::unique_ptr<IADProvider>>> _providers;
};

}  // namespace Kestrune::ToolBox::Ads
