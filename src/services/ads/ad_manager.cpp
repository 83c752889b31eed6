/*
 * Offers one entry point for rewarded videos over several networks. Callers use static methods
 * that reach the single manager, which asks its providers in list order and settles on the first
 * that is ready and has a video. Finished videos don't pass through the manager: they go from
 * provider to listener by the shared provider events.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/runtime.h"
#include "services/ads/ad_colony_provider.h"
#include "services/ads/cb_provider.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Ads {

using Common::Utilities::Logger::Log;

engine::Subscription AdManager::addRewardedVideoListener(RewardedVideoListener aCallback) {
  Instance();
  return IADProvider::Events().evRewardedVideoComplete.Subscribe(std::move(aCallback));
}

void AdManager::removeRewardedVideoListener(engine::Subscription& aSubscription) { aSubscription.Disconnect(); }

void AdManager::setUserId(const std::string& aUserId) {
  for (const auto& [type, provider] : Instance()._providers) provider->setUserId(aUserId);
}

// The result stays owned by _providers; null means that no network has a video now.
IADProvider* AdManager::_firstAvailable(AdType aType) {
  for (const auto& [type, provider] : _providers) {
    if (provider->IsReady() && provider->isAvailable(aType)) return provider.get();
  }
  return nullptr;
}

bool AdManager::isAvailable(AdType aType) {
  IADProvider* provider = Instance()._firstAvailable(aType);
  if (provider == nullptr) return false;
  Log::Info("ADMANAGER: Add Is Available from provider => {0}", provider->ProviderName());
  return true;
}

// Chooses afresh instead of relying on an earlier isAvailable(). True means that a provider was
// asked to show, and it may still decline, as with an expired video.
bool AdManager::showAd(AdType aType) {
  IADProvider* provider = Instance()._firstAvailable(aType);
  if (provider == nullptr) return false;
  Log::Info("ADMANAGER: Showing ad from provider => {0}", provider->ProviderName());
  provider->showAd(aType);
  return true;
}

void AdManager::initialize() {
  SingletonBehaviour::initialize();
  // The providers' clients belong to this device, so they are made with its runtime.
  _providers.emplace_back(AdProviderType::ADCOLONY, std::make_unique<Providers::AdColonyProvider>(GetRuntime()));
  // List order sets the preference, not the enum, where CHARTBOOST is 1 and ADCOLONY is 2.
  _providers.emplace_back(AdProviderType::CHARTBOOST, std::make_unique<Providers::CBProvider>(GetRuntime()));
  for (const auto& [type, provider] : _providers) provider->initialize();
}

}  // namespace Kestrune::ToolBox::Ads
