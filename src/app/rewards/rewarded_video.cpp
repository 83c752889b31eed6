/*
 * Offers a rewarded video and handles its completion. The reported reward is used only for the
 * message; the coins themselves come from refreshing the inventory, during which an overlay is
 * shown. Afterwards the video is counted in the account data and the character rows are refreshed,
 * as that count is an unlock criterion. Callbacks that run later hold a weak reference and do
 * nothing once the object is gone.
 */
#include "app/rewards/rewarded_video.h"

#include <charconv>
#include <string>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/rewards/account_data.h"
#include "app/rewards/reward_dialogs.h"
#include "engine/core/runtime.h"
#include "match/ui/screen_switch.h"
#include "services/ads/ad_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

namespace Timer = Kestrune::ToolBox::Common::Utilities::Timer;
using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Ads::AdManager;
using Kestrune::ToolBox::Ads::AdProviderType;
using Kestrune::ToolBox::Ads::AdType;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::UI::ScreenSlot;

constexpr std::string_view kWatchedVideos = "wchvideos";

std::string Text(std::string_view key) { return VoxLocalization::GetValueOf(key, true); }

std::string_view ProviderName(AdProviderType type) {
  // The enum value is used directly as an index, so the name table must list the providers in the
  // order of the enum, starting at zero.
  return engine::EnumNames<AdProviderType>::names[static_cast<std::size_t>(type)];
}

void CountWatchedVideo() { WriteAccountData(kWatchedVideos, std::to_string(RewardedVideo::WatchedVideos() + 1)); }

}  // namespace

void RewardedVideo::Listen() {
  _listening = AdManager::addRewardedVideoListener(
      [this](AdProviderType provider, std::int32_t reward) { OnV4VCComplete(provider, reward); });
}

void RewardedVideo::ShowFreeCoins() {
  // The dialog appears only when no ad could be shown; after a successful start the listener takes
  // over.
  if (AdManager::showAd(AdType::REWARDED)) return;
  CommonDialogs::Show("v4vc_ads_ttl", Text("v4vc_ads_not_avlbl_msg"), "OK", {}, "", {});
}

void RewardedVideo::OnV4VCComplete(AdProviderType adProviderType, std::int32_t iReward) {
  Log::Debug("ADS: {0}: Reward given => {1}", ProviderName(adProviderType), iReward);
  ShowScreen(ScreenSlot::ConnectingOverlay);
  // The shared value is itself a pointer to this object, hence the double dereference after lock.
  // The refresh may answer after this object has been destroyed, and then the lock fails.
  std::weak_ptr<RewardedVideo*> alive = _alive;
  ShownWallet::RefreshInventory([alive, iReward](ReturnCode code) {
    auto owner = alive.lock();
    if (!owner) return;
    HideScreen(ScreenSlot::ConnectingOverlay);
    // Codes other than ERROR and OK bring no notice, but the video is still counted below.
    if (code == ReturnCode::ERROR) {
      ShowNotice("ERROR", Text("ad_reward_fail_msg"), "OK", {}, true);
    } else if (code == ReturnCode::OK) {
      const std::string amount = MiscUtility::DigitGroup3(std::to_string(iReward));
      ShowNotice(
          "free_gold_ttl", VoxLocalization::GetFormatedValueOf("ad_reward_msg", amount), "collect",
          [alive] { CollectLater(alive); }, true);
    }
    // Counts whatever the refresh answered, because the video was watched in any case. It must
    // come before the row refresh, which reads the count back from the store.
    CountWatchedVideo();
    (*owner)->_game.Characters().RefreshIfShown();
  });
}

void RewardedVideo::CollectLater(const std::weak_ptr<RewardedVideo*>& alive) {
  Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME, kCollectDelaySeconds, {},
                                [alive](std::int64_t, const std::any&) {
                                  // The object may disappear during the delay, so the reference is
                                  // checked again here.
                                  if (auto owner = alive.lock()) (*owner)->_game.UpdateUIForInvetory(true);
                                });
}

std::int64_t RewardedVideo::WatchedVideos() {
  const std::string stored = ReadAccountData(kWatchedVideos);
  std::int64_t count = 0;
  // On empty text or text that does not start with a number the parse leaves count at 0, so a
  // player without a record starts from zero. Digits followed by other characters give the leading
  // number: "12x" reads as 12.
  std::from_chars(stored.data(), stored.data() + stored.size(), count);
  return count;
}

}  // namespace app
