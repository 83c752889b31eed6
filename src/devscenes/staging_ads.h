#pragma once

#include <string_view>
#include <vector>

#include "devscenes/staging_sign_in.h"
#include "services/ads/ad_types.h"

namespace Kestrune::Tumbleyard::Staging {

// Signs in and shows a rewarded video, then reads the coins again once the backend has credited it.
class StagingAds : public StagingSignIn {
 public:
  static constexpr std::string_view kTypeName = "StagingAds";
  static void Describe(engine::TypeBuilder<StagingAds>& type);

  void onWatchAd();

  void Awake() override;
  void Start() override;

 protected:
  std::vector<engine::ui::Button*> _buttonsWhileWaiting() override;
  void _onSignedIn() override;
  void _onSignInFailed() override;

 private:
  void _onRewarded(ToolBox::Ads::AdProviderType aProvider, std::int32_t aReward);

  engine::Handle<engine::ui::Button> ButtonWatchAd;
  engine::Subscription _rewardedVideo;
};

}  // namespace Kestrune::Tumbleyard::Staging
