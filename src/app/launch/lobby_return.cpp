/*
 * Runs the return to the lobby as a chain of delayed steps. ExitToLobby raises the overlay and
 * starts a timer, the timer re-reads the player data, OnProfileRefreshed brings the lobby back and
 * starts a second timer, and Settle ends the chain. _returning stays set from the first step to
 * the last, and callbacks hold _alive weakly so that they do nothing once the owner is gone.
 */
#include "app/launch/lobby_return.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "toolbox/timers/timer_manager.h"

namespace app {

namespace {

namespace Timer = Kestrune::ToolBox::Common::Utilities::Timer;
using ReturnCode = ShownWallet::ReturnCode;

}  // namespace

LobbyReturn::~LobbyReturn() {
  // Timers are touched only while a runtime is current, since this object may be destroyed after
  // it.
  if (!engine::Runtime::HasCurrent()) return;
  Timer::TimerManager::removeTimer(_returnTimer);
  Timer::TimerManager::removeTimer(_backTimer);
}

void LobbyReturn::ExitToLobby() {
  if (_returning) return;
  _returning = true;
  _shell.ShowConnectingOverlay();
  std::weak_ptr<LobbyReturn*> alive = _alive;
  // No second inventory read is started while the wallet already has one pending.
  if (!_wallet.RereadPending()) {
    ShownWallet::RefreshInventory([alive](ReturnCode code) {
      auto owner = alive.lock();
      if (!owner || code != ReturnCode::OK) return;
      (*owner)->_wallet.StopLocalWalletUpdateTimer(false);
      (*owner)->_shell.RedrawInventory(true);
    });
  }
  _returnTimer = Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME, kLobbyDelay, {},
                                               [alive](std::int64_t, const std::any&) {
                                                 auto owner = alive.lock();
                                                 if (!owner) return;
                                                 (*owner)->_returnTimer = -1;
                                                 // Read only after the delay; a failed read still
                                                 // leads back to the lobby, with ok false.
                                                 ShownWallet::RefreshPlayerData([alive](ReturnCode code) {
                                                   if (auto again = alive.lock())
                                                     (*again)->OnProfileRefreshed(code == ReturnCode::OK);
                                                 });
                                               });
}

void LobbyReturn::OnProfileRefreshed(bool ok) {
  _shell.BringBackLobby();
  if (_bRatingOnExitTolobby) {
    // The request is used up even if the player has already rated, so it does not carry over to
    // the next match.
    _bRatingOnExitTolobby = false;
    if (!_shell.HasRated()) {
      _shell.ShowRatingDialog();
      auto& runtime = engine::Runtime::Current();
      runtime.Local<platform::analytics::NamedEvents>().Event("ask-to-rate");
      runtime.Local<platform::analytics::DesignEvents>().DesignEvent("ask-to-rate");
    }
  }
  std::weak_ptr<LobbyReturn*> alive = _alive;
  _backTimer = Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::GAMETIME, kLobbyDelay, {},
                                             [alive](std::int64_t, const std::any&) {
                                               auto owner = alive.lock();
                                               if (!owner) return;
                                               (*owner)->_backTimer = -1;
                                               (*owner)->Settle();
                                             });
  // The reward is already in the account's balance once that has been read again; only a local
  // figure, which still holds the bet taken, needs it added.
  const std::int64_t reward = _wallet.UsesLocalBalance() ? _shell.LocalPlayerReward() : 0;
  // With 1000 coins, a bet of 100 and a reward of 200, a local balance of 900 becomes 1100; a
  // re-read balance of 1100 gets 0 added.
  _wallet.setLocalWallet(_wallet.PlayerCoins() + reward, _wallet.PlayerGems(), true, true);
  if (ok) _shell.RefreshProfileViews();
}

void LobbyReturn::Settle() {
  // Cleared before the shell is told, so ExitToLobby is accepted again from within _onBackToLobby.
  _returning = false;
  // A match is a screen rather than a scene, so no new scene lets go of what only the match held.
  engine::Runtime::Current().Local<engine::SceneLibrary>().ReleaseUnusedAfterFrame();
  _shell._onBackToLobby();
}

}  // namespace app
