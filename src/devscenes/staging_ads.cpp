/*
 * Adds a rewarded video to the shared sign-in scene. The ad button joins the buttons disabled
 * during the wait, opens after a sign-in and closes again when one fails. A reward makes the
 * inventory reload, and the coins are redrawn from the result.
 */
#include "devscenes/staging_ads.h"

#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"
#include "toolbox/logging/log.h"
#include "wire/backend/endpoints.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
using ToolBox::Accounts::AccountManager;
using ToolBox::Accounts::ReturnCode;
using ToolBox::Ads::AdManager;
using ToolBox::Ads::AdType;
using ToolBox::Common::Utilities::Logger::Log;
}  // namespace

void StagingAds::Describe(engine::TypeBuilder<StagingAds>& type) {
  DescribeCommon(type, "ButtonFacebook");
  type.Field("ButtonWatchAd", &StagingAds::ButtonWatchAd).Handler("onWatchAd", &StagingAds::onWatchAd);
}

void StagingAds::Awake() {
  StagingSignIn::Awake();
  Log::enableStackTrace(false);
}

void StagingAds::Start() {
  StagingSignIn::Start();
  // The listener captures this, so its subscription is kept in a member of the same component.
  _rewardedVideo = AdManager::addRewardedVideoListener(
      [this](ToolBox::Ads::AdProviderType provider, std::int32_t reward) { _onRewarded(provider, reward); });
}

void StagingAds::onWatchAd() { AdManager::showAd(AdType::REWARDED); }

std::vector<engine::ui::Button*> StagingAds::_buttonsWhileWaiting() {
  std::vector<engine::ui::Button*> buttons = StagingSignIn::_buttonsWhileWaiting();
  buttons.push_back(ButtonWatchAd.Get());
  return buttons;
}

void StagingAds::_onSignedIn() {
  // The ad user ID joins title and player: title "T1" and player "P9" give "T1:P9".
  AdManager::setUserId(std::string(wire::backend::endpoints::kTitleId) + ":" + AccountManager::LocalPlayer().Id());
  if (ButtonWatchAd) ButtonWatchAd->SetInteractable(true);
}

void StagingAds::_onSignInFailed() {
  if (ButtonWatchAd) ButtonWatchAd->SetInteractable(false);
}

void StagingAds::_onRewarded(ToolBox::Ads::AdProviderType aProvider, std::int32_t aReward) {
  Log::Debug("ADS: {0}: Reward given => {1}", aProvider, aReward);
  // The refresh may answer after the scene is gone, hence the handle; on failure the old coin text
  // stays.
  engine::Handle<StagingAds> self(this);
  AccountManager::refreshInventory([self](ReturnCode code) {
    if (self && code == ReturnCode::OK) self->_showCoins();
  });
}

}  // namespace Kestrune::Tumbleyard::Staging
