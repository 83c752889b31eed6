#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "services/account/account_enums.h"

namespace app {

// The coins and gems the player sees. The backend grants and charges on its own side, so while a
// change made here (a bet, a power-up, a match reward) may not yet show in the account, a local
// figure is shown instead, until the account is read again 30 seconds later.
class ShownWallet {
 public:
  static constexpr float SWITCH_LOCAL_WALLET_DELAY = 30.0f;
  using ReturnCode = Kestrune::ToolBox::Accounts::ReturnCode;

  // `redraw` is the inventory display, told whether to animate.
  explicit ShownWallet(std::function<void(bool)> redraw) : _redraw(std::move(redraw)) {}
  ~ShownWallet();
  ShownWallet(const ShownWallet&) = delete;
  ShownWallet& operator=(const ShownWallet&) = delete;

  std::int64_t PlayerCoins() const;
  std::int64_t PlayerGems() const;
  bool UsesLocalBalance() const { return _bUseLocalBalance; }
  bool RereadPending() const { return _WalletUpdateTimer != -1; }

  // Shows the figures (never below zero) and, when asked, re-reads the account after the delay;
  // a pending re-read is replaced, so at most one is ever pending.
  void setLocalWallet(std::int64_t aPlayerCoins, std::int64_t aPlayerGems, bool bRefreshAfterInterval,
                      bool bSmoothIncrementUI);
  void StopLocalWalletUpdateTimer(bool aUseLocalWallet);
  void StartWalletUpdateTimer(std::function<void()> aCallBack);

  static void RefreshInventory(std::function<void(ReturnCode)> aOnRefreshComplete);
  static void RefreshPlayerData(std::function<void(ReturnCode)> aOnRefreshComplete);

 private:
  std::function<void(bool)> _redraw;
  bool _bUseLocalBalance = false;
  std::int64_t _LocalCoinBalance = 0;
  std::int64_t _LocalGemBalance = 0;
  std::int64_t _WalletUpdateTimer = -1;
  std::shared_ptr<ShownWallet*> _alive = std::make_shared<ShownWallet*>(this);
};

}  // namespace app
