#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ads/ad_network_client.h"
#include "services/ads/iad_provider.h"

namespace engine {
class Runtime;
}

namespace Kestrune::ToolBox::Ads::Providers {

// The first network: configured by this provider once the player is known, then kept loaded with
// one video, re-asking after a wait that grows with every failure.
class AdColonyProvider final : public IADProvider {
 public:
  static constexpr std::string_view APP_ID = "tumbleyard-video";
  static const std::map<AdType, std::string>& AVAILABLE_ZONES();
  static constexpr std::int32_t RETRY_BASE_DURATION = 5;
  static constexpr std::int32_t RETRY_MAX_COUNT = 36;

  explicit AdColonyProvider(engine::Runtime& runtime);

  std::string_view ProviderName() const override { return "ADCOLONY"; }
  bool IsReady() const override { return _isReady; }
  void initialize() override;
  void setUserId(const std::string& aUID) override;
  bool isAvailable(AdType aType) override;
  void showAd(AdType aType) override;

  // The seconds before the next video is asked for, as the next caching would wait.
  std::int32_t NextWait() const;
  platform::ads::AdNetworkClient& Client() { return _client; }

 private:
  struct Alive {};
  void _onConfigured(const std::vector<platform::ads::AdZone>& aZones);
  void _becomeReady();
  void _cacheAd();
  void _retry();

  platform::ads::AdNetworkClient _client;
  bool _isReady = false;
  bool _isRewardedVideoCached = false;
  std::map<AdType, platform::ads::AdZone> _zones;
  std::shared_ptr<platform::ads::LoadedAd> _ad;
  std::int32_t _retryCount = 0;
  std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

}  // namespace Kestrune::ToolBox::Ads::Providers
