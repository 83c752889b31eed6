#pragma once

#include <cstdint>
#include <memory>

#include "app/launch/lobby_return_shell.h"
#include "app/wallet/shown_wallet.h"

namespace app {

// The way from a finished or abandoned match back to the lobby: the balances are re-read, the
// match's reward shown, and the level line refreshed.
class LobbyReturn {
 public:
  static constexpr float kLobbyDelay = 1.0f;

  LobbyReturn(LobbyReturnShell& shell, ShownWallet& wallet) : _shell(shell), _wallet(wallet) {}
  ~LobbyReturn();
  LobbyReturn(const LobbyReturn&) = delete;
  LobbyReturn& operator=(const LobbyReturn&) = delete;

  // A second call before the lobby is back and settled is dropped: one match returns once.
  void ExitToLobby();
  void ShowRatingOnExitToLobby() { _bRatingOnExitTolobby = true; }
  bool Returning() const { return _returning; }

 private:
  void OnProfileRefreshed(bool ok);
  void Settle();

  LobbyReturnShell& _shell;
  ShownWallet& _wallet;
  bool _bRatingOnExitTolobby = false;
  bool _returning = false;
  std::int64_t _returnTimer = -1;
  std::int64_t _backTimer = -1;
  std::shared_ptr<LobbyReturn*> _alive = std::make_shared<LobbyReturn*>(this);
};

}  // namespace app
