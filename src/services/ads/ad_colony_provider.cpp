/*
 * Drives one rewarded video at a time through an ad network client. initialize() installs the
 * client's handlers, and setUserId() must follow it, because the first id configures the client.
 * The zones that come back start a short timer that makes the provider ready, raises the event and
 * begins caching. From then on _cacheAd() is the hub: load failures, expiry and closing all lead
 * back to it, with _retryCount setting the wait. The loaded handler sets _ad and
 * _isRewardedVideoCached, and caching or showing clears them.
 */
#include "services/ads/ad_colony_provider.h"

#include <nlohmann/json.hpp>

#include "platform/ads/ad_screen.h"
#include "services/account/account_manager.h"
#include "services/social/facebook_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "wire/ads/ad_endpoints.h"

namespace Kestrune::ToolBox::Ads::Providers {

using Accounts::AccountManager;
using Accounts::AccountType;
using Accounts::FacebookManager;
using Common::Utilities::Logger::Log;
using Common::Utilities::Timer::TimerClock;
using Common::Utilities::Timer::TimerManager;
using Common::Utilities::Timer::TimerType;

namespace {

std::string OptionsJson(const platform::ads::AdOptions& options) {
  nlohmann::json json = {{"popupBefore", options.popupBefore}, {"popupAfter", options.popupAfter}};
  // Age and gender are left out when unknown, so the log tells a missing value from a given one.
  if (options.age) json["age"] = *options.age;
  if (!options.gender.empty()) json["gender"] = options.gender;
  return json.dump();
}

std::string ZoneJson(const platform::ads::AdZone& zone) {
  return nlohmann::json{{"id", zone.id},
                        {"rewarded", zone.rewarded},
                        {"rewardName", zone.rewardName},
                        {"rewardAmount", zone.rewardAmount}}
      .dump();
}

}  // namespace

const std::map<AdType, std::string>& AdColonyProvider::AVAILABLE_ZONES() {
  // Built on the first call and kept, so callers may hold the reference. _cacheAd() looks REWARDED
  // up with at(), which throws if that entry is removed.
  static const std::map<AdType, std::string> kZones = {{AdType::REWARDED, "rewarded-coins"}};
  return kZones;
}

AdColonyProvider::AdColonyProvider(engine::Runtime& runtime)
    : IADProvider(AdProviderType::ADCOLONY), _client(runtime, std::string(wire::ads::kNetworkOne)) {
  _client.SetPresenter(std::make_shared<platform::ads::AdScreen>(runtime));
}

void AdColonyProvider::initialize() {
  auto& on = _client.On();
  on.configured = [this](const std::vector<platform::ads::AdZone>& zones) { _onConfigured(zones); };
  on.loaded = [this](const std::shared_ptr<platform::ads::LoadedAd>& ad) {
    Log::Debug("ADS: PROVIDER: {0}: Rewarded video cached =>\n{1}", ProviderName(), ad->id);
    _isRewardedVideoCached = true;
    _ad = ad;
  };
  on.loadFailed = [this](const std::string&) {
    Log::Debug("ADS: PROVIDER: {0}: Rewarded video caching failed!", ProviderName());
    _retry();
  };
  // Expiry counts like a failure and lengthens the wait.
  on.expiring = [this](const std::shared_ptr<platform::ads::LoadedAd>& ad) {
    Log::Debug("ADS: PROVIDER: {0}: Ad expired => {1}", ProviderName(), ad->id);
    _retry();
  };
  on.closed = [this](const std::shared_ptr<platform::ads::LoadedAd>& ad) {
    Log::Debug("ADS: PROVIDER: {0}: Ad closed => {1}", ProviderName(), ad->id);
    // Only a closed ad resets the count; a successful load keeps it.
    _retryCount = 0;
    _cacheAd();
  };
  on.customMessage = [this](const std::string& type, const std::string& text) {
    Log::Debug("ADS: PROVIDER: {0}: Message Recieved => type={1} msg={2}", ProviderName(), type, text);
  };
  on.reward = [this](const std::string& zoneId, bool success, const std::string& name, int amount) {
    if (success) {
      Log::Debug("ADS: PROVIDER: {0}: {1}: Rewarded video completed => {2} {3}", ProviderName(), zoneId, amount, name);
      fireRewardedVideoComplete(AdProviderType::ADCOLONY, amount);
    } else {
      Log::Error("ADS: PROVIDER: {0}: {1}: Rewarded video grant failed => {2} {3}", ProviderName(), zoneId, amount,
                 name);
    }
  };
}

// Until the provider is ready an id configures the client with all zones; afterwards it only
// replaces the user.
void AdColonyProvider::setUserId(const std::string& aUID) {
  if (aUID.empty()) {
    Log::Error("ADS: PROVIDER: {0}: showAd: User Id cannot be null or empty!", ProviderName());
    return;
  }
  if (_isReady) {
    _client.SetUserId(aUID);
    return;
  }
  std::vector<std::string> zoneIds;
  for (const auto& [type, zone] : AVAILABLE_ZONES()) zoneIds.push_back(zone);
  _client.Configure(std::string(APP_ID), aUID, std::move(zoneIds));
}

void AdColonyProvider::_onConfigured(const std::vector<platform::ads::AdZone>& aZones) {
  // No zones means that configuration failed: no timer starts and no event is raised.
  if (aZones.empty()) {
    Log::Error("ADS: PROVIDER: {0}: Initialization failed!", ProviderName());
    return;
  }
  // The timer can outlive the provider. The weak token expires when the provider is destroyed, and
  // it is tested before the callback touches any member.
  std::weak_ptr<Alive> alive = _alive;
  TimerManager::addTimer(TimerType::ONESHOT, TimerClock::GAMETIME, static_cast<float>(RETRY_BASE_DURATION), {},
                         [this, alive](std::int64_t, const std::any&) {
                           if (!alive.expired()) _becomeReady();
                         });
}

void AdColonyProvider::_becomeReady() {
  // Set before the event is raised, so a listener that asks IsReady() gets true.
  _isReady = true;
  for (const auto& [type, zoneId] : AVAILABLE_ZONES()) {
    const auto zone = _client.Zone(zoneId);
    if (!zone) continue;
    Log::Info("ADS: PROVIDER: {0}: Available Zone =>\n{1}", ProviderName(), ZoneJson(*zone));
    _zones[type] = *zone;
    // RewardAmount() stays at -1 until a rewarded zone has been found here.
    if (zone->rewarded) _rewardAmount = zone->rewardAmount;
  }
  fireInitialized(AdProviderType::ADCOLONY, true);
  _cacheAd();
}

// Five seconds per counted failure, with 0 treated like 1: counts of 0, 1, 2 and 36 give 5, 5, 10
// and 180 seconds.
std::int32_t AdColonyProvider::NextWait() const {
  const std::int32_t wait = _retryCount * RETRY_BASE_DURATION;
  return wait == 0 ? RETRY_BASE_DURATION : wait;
}

void AdColonyProvider::_retry() {
  // The cap of 36 holds the wait at three minutes.
  _retryCount = std::min(_retryCount + 1, RETRY_MAX_COUNT);
  _cacheAd();
}

void AdColonyProvider::_cacheAd() {
  // Dropped at once rather than when the request goes out, so isAvailable() says no during the
  // wait.
  _ad = nullptr;
  _isRewardedVideoCached = false;
  const std::int32_t wait = NextWait();
  // Read now and copied into the timer, so the request uses the account as it was when the wait
  // began.
  platform::ads::AdOptions options;
  if (AccountManager::LocalPlayer().GetAccountType() == AccountType::FACEBOOK) {
    options.age = FacebookManager::CurrentUser().MinAge();
    options.gender = FacebookManager::CurrentUser().Gender();
  }
  Log::Debug("ADS: PROVIDER: {0}: Attempting to cache ad after {1} seconds => type={2}\n{3}", ProviderName(), wait,
             AdType::REWARDED, OptionsJson(options));
  std::weak_ptr<Alive> alive = _alive;
  TimerManager::addTimer(TimerType::ONESHOT, TimerClock::GAMETIME, static_cast<float>(wait), {},
                         [this, alive, options](std::int64_t, const std::any&) {
                           if (alive.expired()) return;
                           Log::Debug("ADS: PROVIDER: {0}: Caching ad => type={1}\n{2}", ProviderName(),
                                      AdType::REWARDED, OptionsJson(options));
                           _client.RequestAd(AVAILABLE_ZONES().at(AdType::REWARDED), options);
                         });
}

bool AdColonyProvider::isAvailable(AdType aType) { return aType == AdType::REWARDED && _isRewardedVideoCached; }

void AdColonyProvider::showAd(AdType aType) {
  if (!_mayShow(aType)) return;
  if (!_isRewardedVideoCached || !_ad) {
    Log::Error("ADS: PROVIDER: {0}: showAd: Ad not cached => {1}", ProviderName(), aType);
    _isRewardedVideoCached = false;
    return;
  }
  // The ad is replaced without raising the retry count, and nothing is shown for this call.
  if (_client.Expired(*_ad)) {
    Log::Debug("ADS: PROVIDER: {0}: showAd: Ad expired => {1}\n{2}", ProviderName(), aType, _ad->id);
    _cacheAd();
    return;
  }
  Log::Debug("ADS: PROVIDER: {0}: showAd: Displaying ad of type => {1}\n{2}", ProviderName(), aType, _ad->id);
  // Flag and pointer are cleared before Show() runs, so a handler that fires inside it can start
  // the next caching without its state being overwritten.
  _isRewardedVideoCached = false;
  _client.Show(std::exchange(_ad, nullptr));
}

}  // namespace Kestrune::ToolBox::Ads::Providers
