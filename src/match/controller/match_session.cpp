/*
 * Carries one match from joining a table to the way back to the lobby, driven by the engine's
 * events. ConnectToGame clears the last match's state, creates the engine, subscribes to it and
 * initializes it; _onInitialized then fills the seats and _onReady starts play. A broken
 * connection arrives in _onGameAborted, which arms rejoin timers whose outcome comes back through
 * _onInitialized, where _entered and _bGameStarted tell a rejoin from a first entry. The ways out
 * meet in ExitAndShowLobby, which _leaving limits to one run per match.
 */
#include "match/controller/match_session.h"

#include <fmt/format.h>

#include "match/controller/game_controller.h"
#include "match/controller/match_analytics.h"
#include "match/controller/match_host.h"
#include "match/controller/private_table.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;
namespace timer = ToolBox::Common::Utilities::Timer;

namespace {
// Returns a copy, so a caller can keep its settings without holding the shared config. When
// Config() gives null, default-constructed values stand in, and the delays and retry limits read
// here still have a value.
GameConfig DefaultsWhenUnloaded() {
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  return config ? *config : GameConfig{};
}
}  // namespace

// Leaves _reconnecting and the connecting overlay as they are; ConnectToGame calls _endRejoins
// afterwards to settle those two.
void MatchSession::Release() {
  _subscriptions.clear();
  _stopBotFill();
  _removeRejoinTimers();
}

// The flags are reset before the new engine exists, because its events are judged by them. A
// _leaving left true from the last match would make ExitAndShowLobby return at once, and an
// _entered left true would make the first entry look like a rejoin, with no seats filled.
void MatchSession::ConnectToGame(lg::GameType aGameType, const std::string& aTableID, std::int32_t aBetAmount,
                                 std::uint8_t aPlayers, bool /*aTeamPlay*/, bool aPrivate, const std::string& aRegion) {
  if (MatchHost* host = _controller.Host()) host->recordMedalBeforeGame();
  _controller.Screen().ShowWinAmounts(aBetAmount, aPlayers);
  _controller.Events().Clear();
  _controller.Ranks().ResetReward();
  _controller.Ranks().SetEndGameShown(false);
  _bGameStarted = false;
  _entered = false;
  _leaving = false;
  // Must be cleared before initialize: while this flag is set, _onInitialized shuts a ready table
  // down again.
  if (MatchHost* host = _controller.Host()) host->SetUserExitedToLobby(false);
  _controller.Binding().PreparePlayers(true);
  _controller.Chat().ResetForNewTable();
  // Drops the subscriptions to the previous engine before _setGameplay puts a new one in its
  // place.
  Release();
  // A new table owes nothing to the rejoins of the last one.
  _endRejoins();
  // A count left at the limit would send the first abort of the new match straight to the lobby
  // without one rejoin.
  _ConnectionErrRetryAttempt = 0;
  _controller._setGameplay(
      std::make_unique<lg::GameplayManager>(&_controller, aGameType, aPlayers, aBetAmount, aPrivate, aRegion));
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  // Subscribing comes before initialize, so that OnInitialized is heard even if it is raised
  // inside that call.
  _subscribe(gameplay);
  gameplay.initialize(aTableID);
}

// Routes the engine's events to the controller's parts: seats, turns, purchases, token events,
// ranking and chat, with the course of the match itself kept here. The handlers capture references
// to those parts, so the parts must live as long as the entries in _subscriptions, which Release
// clears.
void MatchSession::_subscribe(lg::GameplayManager& gameplay) {
  GameController& c = _controller;
  SeatBinding& seats = c.Binding();
  TokenEventQueue& events = c.Events();
  TurnControl& turns = c.Turns();
  auto add = [this](engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); };
  add(gameplay.OnInitialized.Subscribe([this](bool ready) { _onInitialized(ready); }));
  add(gameplay.OnPlayerJoined.Subscribe([&seats](lg::Player& p, bool ready) { seats._onPlayerJoined(p, ready); }));
  // The seat binding handles the departure first; after that the place can be offered to a bot.
  add(gameplay.OnPlayerLeft.Subscribe([this, &seats](lg::Player& p) {
    seats._onPlayerLeft(p);
    _refillAfterLeave();
  }));
  add(gameplay.OnGameAborted.Subscribe(
      [this](lg::Player& p, lg::GameplayManager::StatusCode code) { _onGameAborted(p, code); }));
  add(gameplay.OnReady.Subscribe([this] { _onReady(); }));
  add(gameplay.OnTurnBegin.Subscribe([&turns](lg::Player& p) { turns._onTurnBegin(p); }));
  add(gameplay.OnTurnEnd.Subscribe([&turns](lg::Player& p) { turns._onTurnEnd(p); }));
  add(gameplay.OnBotDone.Subscribe([&turns](lg::Player& p) { turns._onBotDone(p); }));
  add(gameplay.OnDiceRolled.Subscribe([&turns](lg::Player& p, int index) { turns._onDiceRolled(p, index); }));
  PowerUps& purchases = c.Purchases();
  add(gameplay.OnRollUndone.Subscribe([&purchases](lg::Player& p, int index) { purchases._onRollUndone(p, index); }));
  add(gameplay.OnPowerupGranted.Subscribe(
      [&purchases](lg::Player& p, int powerUp) { purchases._onPowerupGranted(p, powerUp); }));
  add(gameplay.OnMoveToken.Subscribe([&events](lg::Player& p, int token) { events._onMoveToken(p, token); }));
  add(gameplay.OnTokenJoined.Subscribe(
      [&events](lg::Player& p, int first, int second) { events._onTokenJoined(p, first, second); }));
  add(gameplay.OnTokenBroken.Subscribe(
      [&events](lg::Player& p, int first, int second) { events._onTokenBroken(p, first, second); }));
  add(gameplay.OnKillToken.Subscribe([&events](lg::Player& attacker, int at, lg::Player& victim, int vt) {
    events._onKillToken(attacker, at, victim, vt);
  }));
  add(gameplay.OnTokenHome.Subscribe([&events](lg::Player& p, int token) { events._onTokenHome(p, token); }));
  add(gameplay.OnXPGranted.Subscribe(
      [&events](lg::Player& p, int token, int xp) { events._onXPGranted(p, token, xp); }));
  add(gameplay.OnPlayerRanked.Subscribe(
      [&c](lg::Player& p, int rank, int reward) { c.Ranks()._onPlayerRanked(p, rank, reward); }));
  add(gameplay.OnChatMessage.Subscribe(
      [&c](lg::Player& p, const std::string& text) { c.Chat()._onChatMessage(p, text); }));
  add(gameplay.OnEndGame.Subscribe([this] { _onEndGame(); }));
  add(gameplay.OnShutdown.Subscribe([this] { _onShutdown(); }));
}

// Answers the first connection and later rejoins alike. A failure either waits for the next
// attempt, gives up or leaves the board standing with an error; a success records the room's name
// and then goes on as a first entry or as a return to a running table.
void MatchSession::_onInitialized(bool aReady) {
  Log::Info("GameController: OnInitialized Ready: {0}", aReady ? "True" : "False");
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  MatchHost* host = _controller.Host();
  // The player went back to the lobby while the table was still connecting: a table that opens
  // after all is shut down, and a failure is passed over without a message.
  if (host && host->UserExitedToLobby()) {
    if (aReady) gameplay.shutdown();
    return;
  }
  if (!aReady) {
    if (_reconnecting) {
      // A failed attempt is ignored while others are still to come. With a limit of 3, failures
      // after attempts 1 and 2 return here; after the third, 3 < 3 is false and the player goes to
      // the lobby with an error.
      if (_ConnectionErrRetryAttempt < DefaultsWhenUnloaded().Generals.ConnectionErrRetryMaxAttempts) return;
      _endRejoins();
      ExitAndShowLobby();
    } else {
      // The board stays for its exit button, free of what covered it while it connected.
      GameController::HideIfShown({UI::ScreenSlot::ConnectingOverlay, UI::ScreenSlot::SearchingPlayersDialog});
    }
    if (host) host->ShowNetworkError("connect_to_game_error");
    return;
  }
  // Success cancels the attempts still armed. The count returns to zero, so a later drop gets the
  // full number of tries again.
  _endRejoins();
  _ConnectionErrRetryAttempt = 0;
  if (const platform::realtime::RoomView* room = gameplay.CurrentRoom()) {
    // _onGameAborted needs this name to rejoin; while it is empty, an abort leads to the lobby
    // instead.
    _TableIDToReconnect = room->Name();
  } else {
    Log::Error("GameController: OnInitialized Ready: Unexpected _gameplay.CurrentRoom NULL");
  }
  _controller.Events().SetIdle();
  const lg::MatchMode mode = _controller.CurrentGameType();
  const bool forCoins = mode == lg::MatchMode::Online || mode == lg::MatchMode::Private;
  if (forCoins) PrivateTable::Advertise(gameplay);
  // A rejoin finds its seats in the room already: the table is not filled a second time, nobody is
  // invited again, and the board jumps to what the room holds now.
  if (_entered) {
    if (_bGameStarted) _jumpToRoomState();
    return;
  }
  // From here on, _refillAfterLeave may act on a player leaving and a further ready event counts
  // as a rejoin.
  _entered = true;
  if (mode == lg::MatchMode::Private) {
    _controller.ShowInGame(true);
    _controller.Private().Enter(gameplay);
  } else {
    _controller.Binding().PreparePlayers(false);
  }
  _fillSeats(gameplay);
  _controller.Screen().RegisterUICallbacks();
  if (forCoins) _controller.Private().SendInvitations(gameplay);
}

// One place belongs to the player on this device, so a computer table for 4 gets 3 bots at once.
// An online table is filled by a timer instead, and a private one adds nobody here.
void MatchSession::_fillSeats(lg::GameplayManager& gameplay) {
  int others = gameplay.MaxPlayers() - 1;
  switch (_controller.CurrentGameType()) {
    case lg::MatchMode::Online:
      _startBotFill();
      break;
    case lg::MatchMode::Local: {
      // The options screen's order: with four seats players 4, 2 and 3, which fixes their corners.
      std::vector<int> numbers = others == 1 ? std::vector<int>{2} : std::vector<int>{4, 2, 3};
      MatchHost* host = _controller.Host();
      for (int number : numbers) {
        std::string name = host ? host->LocalPlayerName(number) : fmt::format("Player {0}", number);
        gameplay.addNativePlayer(&name, nullptr);
      }
      break;
    }
    case lg::MatchMode::Computer:
      for (int bot = 0; bot < others; ++bot) gameplay.addBot();
      break;
    case lg::MatchMode::Private:
      break;
  }
}

// The timer is periodic and adds one bot per tick, which leaves real players time to join in
// between.
void MatchSession::_startBotFill() {
  _botFillTimerID = timer::TimerManager::addTimer(timer::TimerType::PERIODIC, timer::TimerClock::REALTIME,
                                                  DefaultsWhenUnloaded().GameOptions.BotAddTimerDelayOnline, {},
                                                  [this](std::int64_t, const std::any&) { _onBotFillTick(); });
}

void MatchSession::_refillAfterLeave() {
  // Requiring the id to be -1 keeps a second timer from starting beside a running one, whose id
  // would be overwritten and could then no longer be removed.
  const bool waiting = _entered && !_bGameStarted && !_leaving && _botFillTimerID == -1;
  if (waiting && _controller.CurrentGameType() == lg::MatchMode::Online) _startBotFill();
}

void MatchSession::_onBotFillTick() {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  // Players are counted anew at each tick, so real arrivals take places from the bots. At a table
  // for 4 with 3 seated, this tick adds a bot; if it has joined by the next tick, that one finds 4
  // and ends the timer.
  if (gameplay == nullptr || gameplay->Players().size() >= gameplay->MaxPlayers()) {
    _stopBotFill();
    return;
  }
  gameplay->addBot();
}

void MatchSession::_stopBotFill() {
  timer::TimerManager::removeTimer(_botFillTimerID);
  // The value -1 stands for no timer; BotFillRunning and _refillAfterLeave both read it that way.
  _botFillTimerID = -1;
}

// Turns a full table into a running match. Bot filling stops first, then the seats are bound and
// the pawns placed, and only after that is the match marked as started.
void MatchSession::_onReady() {
  Log::Info("GameController: OnReady");
  _stopBotFill();
  const bool isPrivate = _controller.CurrentGameType() == lg::MatchMode::Private;
  if (isPrivate) _controller.ShowInGame(false);
  _controller.Binding().PreparePlayers(false);
  if (isPrivate) _controller.Private().OnReady();
  // Seats that still wait for a player when the table is full stay empty for the match.
  for (SeatSlot& seat : _controller.Seats()) {
    if (seat.LinkedPlayer()) continue;
    seat.Hide();
    for (UI::LudoPawnController* pawn : seat.Pawns()) pawn->Hide();
  }
  _controller.Ranks().Clear();
  for (SeatSlot& seat : _controller.Seats()) _controller.Binding().PlacePawnsFromRoom(seat);
  // Three things hang on this flag: taps on pawns are accepted, a rejoin jumps to the room's
  // state, and a departure no longer brings in a bot.
  _bGameStarted = true;
  _controller.Purchases().ShowAtStartOfPlay();
  _controller.Chat().Open();
  _controller.Events()._UpdatePawnSorting(false);
  const std::int32_t bet = _controller.Gameplay()->BetAmount();
  if (MatchHost* host = _controller.Host())
    host->setLocalWallet(host->PlayerCoins() - bet, host->PlayerGems(), false, false);
  _reportStart(bet);
}

void MatchSession::_jumpToRoomState() {
  // What was shown before the drop is stale, and what happened while away was never shown: the
  // seats are bound afresh and every pawn stands where the room says, without animation.
  _controller.Events().DropPending();
  _controller.Binding().PreparePlayers(false);
  for (SeatSlot& seat : _controller.Seats()) {
    // A corner nobody sits at keeps its pawns hidden.
    const std::shared_ptr<lg::Player>& player = seat.LinkedPlayer();
    if (!player) continue;
    for (UI::LudoPawnController* pawn : seat.Pawns()) {
      // The old joint is undone and the pawn sent back to its start before the room's position is
      // applied, so a pawn captured during the absence does not keep its former place or partner.
      pawn->ResetPawnJoint(true, false);
      pawn->goToStartPosition(false, nullptr);
      pawn->SetPosition(0);
    }
    _controller.Binding().PlacePawnsFromRoom(seat);
    // Joints are rebuilt after the pawns have been placed. An invalid joint, or one whose index
    // has no pawn, is skipped.
    for (const lg::JointToken& joint : player->JointTokens()) {
      UI::LudoPawnController* first = joint.isValid() ? seat.Pawn(joint.First) : nullptr;
      UI::LudoPawnController* second = joint.isValid() ? seat.Pawn(joint.Second) : nullptr;
      if (first != nullptr && second != nullptr) first->CreatePawnJoint(*second);
    }
  }
  _controller.Events()._UpdatePawnSorting(false);
}

void MatchSession::_reportStart(std::int32_t bet) {
  ReportMatchEvent("in-game", *_controller.Gameplay(), _controller.CurrentGameType(), {{"bet", bet}}, bet);
  auto& runtime = engine::Runtime::Current();
  auto& named = runtime.Local<platform::analytics::NamedEvents>();
  auto& design = runtime.Local<platform::analytics::DesignEvents>();
  named.Event("vc-used", {{"type", "coins"}, {"used-on", "game-bet"}, {"value", bet}});
  design.ResourceEvent(platform::analytics::ResourceFlow::Sink, "Gold", bet, "game-bet", "bet");
  MatchHost* host = _controller.Host();
  // The language goes out for new accounts, and the host's flag, set after sending, keeps the next
  // match from reporting it again.
  if (host == nullptr || host->LanguageEventSent() || !ToolBox::Accounts::AccountManager::NewAccount()) return;
  design.DesignEvent("profile:language:" + host->LanguageCode());
  host->SetLanguageEventSent();
}

// Decides between rejoining and giving up. The first abort of a sequence shows the overlay and
// arms the attempts; once they are used up, or without a table to return to, the player goes to
// the lobby.
void MatchSession::_onGameAborted(lg::Player& aPlayer, lg::GameplayManager::StatusCode aCode) {
  Log::Warning("GameController: OnGameAborted => code={0}\n{1}", static_cast<int>(aCode), aPlayer.ToString());
  GameConfig::General settings = DefaultsWhenUnloaded().Generals;
  if (_ConnectionErrRetryAttempt >= settings.ConnectionErrRetryMaxAttempts || _TableIDToReconnect.empty()) {
    MatchHost* host = _controller.Host();
    // The error is shown when the abort concerns the local player, but the return to the lobby
    // follows for whichever player it names.
    if (host && _controller.Binding().IsLocalPlayer(aPlayer)) host->ShowNetworkError("err_generic");
    _endRejoins();
    ExitAndShowLobby();
    return;
  }
  // An abort during a running rejoin sequence must not arm a second set of timers, which would
  // push the count up twice as fast.
  if (_reconnecting) return;
  _reconnecting = true;
  if (lg::GameplayManager* gameplay = _controller.Gameplay()) {
    ReportMatchEvent("reconnecting", *gameplay, _controller.CurrentGameType(), {{"bet", gameplay->BetAmount()}},
                     std::nullopt);
  }
  // The overlay may already stand for the launch or the shop: it is shown once, with the new line.
  if (auto* overlay = UI::UIController::Instance().ConnectingOverlay()) overlay->SetMessage(ReconnectingText() + "...");
  UI::ShowScreen(UI::ScreenSlot::ConnectingOverlay);
  ReconnectOnConnectionError();
}

std::string MatchSession::ReconnectingText() {
  return CorbelEngine::Localization::VoxLocalization::GetValueOf("Reconnecting", true);
}

// Arms the attempts together, with delays measured from the same moment. With a base of 2, a
// multiplier of 3 and a limit of 3, they fire at 2, 5 and 8; a rejoin that succeeds removes the
// rest through _endRejoins.
void MatchSession::ReconnectOnConnectionError() {
  GameConfig::General settings = DefaultsWhenUnloaded().Generals;
  for (int attempt = 0; attempt < settings.ConnectionErrRetryMaxAttempts; ++attempt) {
    float delay = static_cast<float>(settings.ConnectionErrRetryBaseDelay +
                                     attempt * settings.ConnectionErrRetryDurationMultiplier);
    _rejoningTimers.push_back(timer::TimerManager::addTimer(
        timer::TimerType::ONESHOT, timer::TimerClock::REALTIME, delay, {}, [this](std::int64_t, const std::any&) {
          // Counted before rejoin is called, so that _onInitialized compares the number of the
          // attempt it is answering, and the overlay starts at 1 rather than 0.
          ++_ConnectionErrRetryAttempt;
          if (auto* overlay = UI::UIController::Instance().ConnectingOverlay()) {
            overlay->SetMessage(fmt::format("{0} {1}/{2}...", ReconnectingText(), _ConnectionErrRetryAttempt,
                                            DefaultsWhenUnloaded().Generals.ConnectionErrRetryMaxAttempts));
          }
          if (lg::GameplayManager* gameplay = _controller.Gameplay()) gameplay->rejoin(_TableIDToReconnect);
        }));
  }
}

// The flag is read before it is cleared: the overlay is hidden here only if a rejoin was under
// way, since it may also stand for other reasons.
void MatchSession::_endRejoins() {
  _removeRejoinTimers();
  if (_reconnecting) GameController::HideIfShown({UI::ScreenSlot::ConnectingOverlay});
  _reconnecting = false;
}

void MatchSession::_removeRejoinTimers() {
  // Ids of timers that have already fired are still in this list, as the callbacks do not take
  // them out.
  for (std::int64_t id : _rejoningTimers) timer::TimerManager::removeTimer(id);
  _rejoningTimers.clear();
}

void MatchSession::_onEndGame() {
  Log::Info("GameController: _onEndGame");
  // Seats that left are never ranked, so the ranking alone can leave a finished match without its end
  // screen, and the player on a board where nothing moves any more.
  TokenEventQueue& events = _controller.Events();
  // Two checks prevent a second end screen: one for an event still waiting in the queue, one for a
  // screen already shown.
  if (!events.Holds(TokenEventType::END_GAME) && !_controller.Ranks().EndGameShown()) {
    events.Queue({TokenEventType::END_GAME, nullptr, nullptr, 0, 0, false});
  }
}

void MatchSession::_onShutdown() {
  Log::Info("GameController: OnShutdown");
  const lg::MatchMode mode = _controller.CurrentGameType();
  // The advertised table is withdrawn before the early return below, so this also happens when the
  // match ends with its ranking.
  if (mode == lg::MatchMode::Online || mode == lg::MatchMode::Private) PrivateTable::Withdraw();
  // With the end screen waiting or open, the player must not be pulled to the lobby before seeing
  // the result.
  if (_controller.Events().Holds(TokenEventType::END_GAME) || _controller.Ranks().EndGameShown()) return;
  ExitAndShowLobby();
}

// Works in two steps: what could still act on the match, such as timers, turns and open panels, is
// stopped at once, while hiding the seats and calling the host wait for the delayed callback.
void MatchSession::ExitAndShowLobby() {
  // A second return (the end screen's button just before the engine reports its shutdown) is dropped.
  if (_leaving) return;
  _leaving = true;
  if (UI::InGameUI* screen = _controller.Screen().Screen()) {
    if (screen->IsPrivateCodePanelOpen()) screen->HidePrivateCodePanel();
    screen->closeMoveSelectionUI();
  }
  GameController::HideIfShown({UI::ScreenSlot::PowerUpInfo});
  if (MatchHost* host = _controller.Host()) {
    for (const char* sound : {"dice-roll-v2-start", "dice-roll-v2-loop", "dice-roll-v2-end", "dice-roll-v2"}) {
      host->StopSound(sound);
    }
  }
  for (SeatSlot& seat : _controller.Seats()) {
    seat.stopTurnAnimation();
    seat.SetSearching(false);
  }
  // With no table name left, an abort that arrives late cannot start a new rejoin sequence.
  _TableIDToReconnect.clear();
  _stopBotFill();
  // A player who leaves while the table is being rejoined is not taken back to it by a later attempt.
  _endRejoins();
  _controller.Turns().Reset();
  _controller.callDelayed(
      [this] {
        for (SeatSlot& seat : _controller.Seats()) {
          seat.Hide();
          for (UI::LudoPawnController* pawn : seat.Pawns()) pawn->Hide();
        }
        if (MatchHost* host = _controller.Host()) host->ExitToLobby();
      },
      1.0f);
}

// Asks the engine to shut down and does nothing else itself; the screens follow when OnShutdown
// reaches _onShutdown. Without an engine the call has no effect.
void MatchSession::ExitToLobby() {
  if (lg::GameplayManager* gameplay = _controller.Gameplay()) gameplay->shutdown();
}

}  // namespace Kestrune::Tumbleyard
