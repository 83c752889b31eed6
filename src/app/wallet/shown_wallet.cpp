/*
 * Switches the displayed balance between local figures and the account's own. setLocalWallet turns
 * the local figures on, and a one-shot timer later refreshes the inventory and turns them off
 * again if that succeeds. _WalletUpdateTimer holds the pending timer's id, or -1 for none, and the
 * timer and refresh callbacks check _alive before touching the object.
 */
#include "app/wallet/shown_wallet.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "services/account/account_manager.h"
#include "toolbox/timers/timer_manager.h"

namespace app {

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
namespace Timer = Kestrune::ToolBox::Common::Utilities::Timer;

}  // namespace

ShownWallet::~ShownWallet() {
  // The timer manager is called only while a runtime is current, as this object may be destroyed
  // after it.
  if (_WalletUpdateTimer != -1 && engine::Runtime::HasCurrent()) Timer::TimerManager::removeTimer(_WalletUpdateTimer);
}

std::int64_t ShownWallet::PlayerCoins() const {
  return _bUseLocalBalance ? _LocalCoinBalance : AccountManager::LocalPlayer().Coins();
}

std::int64_t ShownWallet::PlayerGems() const {
  return _bUseLocalBalance ? _LocalGemBalance : AccountManager::LocalPlayer().Gems();
}

void ShownWallet::setLocalWallet(std::int64_t aPlayerCoins, std::int64_t aPlayerGems, bool bRefreshAfterInterval,
                                 bool bSmoothIncrementUI) {
  _bUseLocalBalance = true;
  _LocalCoinBalance = std::max<std::int64_t>(aPlayerCoins, 0);
  _LocalGemBalance = std::max<std::int64_t>(aPlayerGems, 0);
  // Comes after the balances are stored, so a display that reads them back gets the new figures.
  if (_redraw) _redraw(bSmoothIncrementUI);
  if (bRefreshAfterInterval) {
    // The old timer goes first, since starting a new one overwrites the only copy of its id.
    // Passing true keeps the local figures on. Without a refresh request, a timer already pending
    // keeps running.
    StopLocalWalletUpdateTimer(true);
    StartWalletUpdateTimer({});
  }
}

// Passing false returns to the account's figures at once, without reading the account again.
void ShownWallet::StopLocalWalletUpdateTimer(bool aUseLocalWallet) {
  if (_WalletUpdateTimer != -1) {
    Timer::TimerManager::removeTimer(_WalletUpdateTimer);
    _WalletUpdateTimer = -1;
  }
  _bUseLocalBalance = aUseLocalWallet;
}

void ShownWallet::StartWalletUpdateTimer(std::function<void()> aCallBack) {
  std::weak_ptr<ShownWallet*> alive = _alive;
  _WalletUpdateTimer =
      Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME, SWITCH_LOCAL_WALLET_DELAY,
                                    {}, [alive, aCallBack = std::move(aCallBack)](std::int64_t, const std::any&) {
                                      auto owner = alive.lock();
                                      // The one-shot timer has fired, so its id is cleared before
                                      // the refresh; from here RereadPending is false although the
                                      // answer is still to come.
                                      if (!owner) return;
                                      (*owner)->_WalletUpdateTimer = -1;
                                      AccountManager::refreshInventory([alive, aCallBack](ReturnCode code) {
                                        auto wallet = alive.lock();
                                        // A failed refresh leaves the local figures showing and
                                        // does not run the callback; no new attempt is scheduled
                                        // here.
                                        if (!wallet || code != ReturnCode::OK) return;
                                        (*wallet)->_bUseLocalBalance = false;
                                        if (aCallBack) aCallBack();
                                      });
                                    });
}

void ShownWallet::RefreshInventory(std::function<void(ReturnCode)> aOnRefreshComplete) {
  // The wrapper lets callers pass an empty function, which would throw if called.
  AccountManager::refreshInventory([callback = std::move(aOnRefreshComplete)](ReturnCode code) {
    if (callback) callback(code);
  });
}

void ShownWallet::RefreshPlayerData(std::function<void(ReturnCode)> aOnRefreshComplete) {
  AccountManager::refreshPlayerProfile([callback = std::move(aOnRefreshComplete)](ReturnCode code) {
    if (callback) callback(code);
  });
}

}  // namespace app
