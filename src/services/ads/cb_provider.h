#pragma once

#include "platform/ads/caching_ad_client.h"
#include "services/ads/iad_provider.h"

namespace Kestrune::ToolBox::Ads::Providers {

// The second network, which starts and keeps its videos loaded on its own.
class CBProvider final : public IADProvider {
 public:
  explicit CBProvider(engine::Runtime& runtime);

  std::string_view ProviderName() const override { return "CHARTBOOST"; }
  bool IsReady() const override { return _isReady; }
  void initialize() override;
  void setUserId(const std::string& aUID) override;
  bool isAvailable(AdType aType) override;
  void showAd(AdType aType) override;

  platform::ads::CachingAdClient& Client() { return _client; }

 private:
  platform::ads::CachingAdClient _client;
  bool _isReady = false;
};

}  // namespace Kestrune::ToolBox::Ads::Providers
