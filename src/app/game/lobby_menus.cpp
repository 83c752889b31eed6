// The lobby's play buttons, the options screen and the rules dialog, as the application controller
// binds and prepares them.
#include <string>

#include "app/game/click_report.h"
#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/options/game_info.h"
#include "app/options/game_options.h"
#include "app/profile/player_level.h"
#include "app/shop/booster_display.h"
#include "app/spin/lucky_spin_ui.h"
#include "match/controller/game_controller.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using Variation = Kestrune::Ludo::Gameplay::GameType;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::Tumbleyard::UI::UIController;

std::string Localized(std::string_view key) {
  return CorbelEngine::Localization::VoxLocalization::GetValueOf(std::string(key), true);
}

// The three screens are looked up anew at each call and not kept, and a lookup may give null, so
// each caller tests the result before using it.
MainMenuUI* Lobby() { return UIController::Instance().MainMenu<MainMenuUI>(); }
GameOptions* OptionsScreen() { return UIController::Instance().GameOptions<GameOptions>(); }
GameInfo* RulesDialog() { return UIController::Instance().GameInfo<GameInfo>(); }

}  // namespace

// Binds the callbacks on the screens that exist at this moment and passes over the others without
// trying again, so it has to run after the screens are made. Most callbacks capture this game,
// which must therefore outlive the screens' use of them.
void Game::_RegisterMenuCallbacks() {
  if (auto* lobby = Lobby()) {
    lobby->SetOnPlayOnlineCallback([this] {
      ReportClick("mode-online", "user-click:mode-online");
      ShowOptionsFor(GameType::Online, "mode_online");
    });
    lobby->SetOnPlayPrivateCallback([this] {
      ReportClick("mode-private", "user-click:mode-private");
      // Private tables are for Facebook accounts. With another account type the login dialog comes
      // up instead of the options, and its callback starts the login without going on to the
      // options, so the player presses the button again afterwards. The click has been reported in
      // both cases.
      if (AccountManager::LocalPlayer().GetAccountType() != AccountType::FACEBOOK) {
        CommonDialogs::ShowFBLoginDialog([this] { _signIn._performFacebookLogin(); });
        return;
      }
      ShowOptionsFor(GameType::Private, "mode_private");
    });
    lobby->SetOnPlayLocalCallback([this] {
      ReportClick("mode-local", "user-click:mode-local");
      ShowOptionsFor(GameType::Local, "mode_local");
    });
    lobby->SetOnPlayOfflineCallback([this] {
      ReportClick("mode-offline", "user-click:mode-offline");
      ShowOptionsFor(GameType::Computer, "mode_computer");
    });
  }
  if (auto* options = OptionsScreen()) {
    options->SetChoices(_options);
    // The mode is read when the screen asks for it, not when the callback is bound, so a later
    // change of mode is seen.
    options->SetMatchMode([this] { return _CurrentGameType; });
    options->SetOnClickCloseCallback([options] { options->Hide(); });
    options->SetOnClickInfoCallback([this] { SetupAndShowGameInfo(false); });
    options->SetOnClickPlayCallback([this](std::int64_t bet) { ShowConnectingScreenAndJoin(bet); });
  }
  if (auto* match = UIController::Instance().InGameUI()) {
    match->SetOnClickExitToLobbyCallback([this] {
      ReportClick("ingame-exittolobby", "user-click:in-game:exittolobby");
      _match.LeaveMatchScreen();
    });
    // The rules of the match being played, which an invitation or a pin may have chosen, not the options screen.
    match->SetOnClickGameRulesCallback([this] {
      const auto* controller = _match.Controller();
      // The match is asked for its variation only once a controller is found and connected;
      // otherwise the rules fall back to the variation picked on the options screen.
      if (controller != nullptr && controller->IsConnected()) {
        SetupAndShowGameInfo(controller->Gameplay()->Type(), true);
        return;
      }
      SetupAndShowGameInfo(true);
    });
    // Captures a handle and not the bare pointer: Get() is asked at the click, and a screen that
    // no longer exists is passed over after the click has been reported.
    match->SetOnClickResumeCallback([match = engine::Handle<Kestrune::Tumbleyard::UI::InGameUI>(match)] {
      ReportClick("ingame-resume", "user-click:in-game:resume");
      if (auto* shown = match.Get()) shown->CloseExitPanel();
    });
    // The in-match chat.
    match->SetOnClickOpenChatCallback([] {
      ReportClick("ingame-chat", "user-click:in-game:chat");
      if (auto* chat = UIController::Instance().InGameChat()) chat->Show();
    });
  }
}

// Opens the options screen set up for one mode. The reset has to come first, because it switches
// off the stake, the offline player choice, the code entry and the seat names; the lines after it
// switch on what the mode needs. Private, for example, ends with stake and code entry on, Local
// with the seat names on and both of those off.
void Game::ShowOptionsFor(GameType mode, std::string_view headingKey) {
  auto* options = OptionsScreen();
  // Leaving here keeps the current mode, the invitation mark and the chosen friend as they were.
  if (options == nullptr) return;
  _ResetGameOptions();
  options->SetHeading(Localized(headingKey));
  // Matches on this device are played for the fixed stake, so only the tables for coins offer one.
  options->SetSelectBetOption(mode == GameType::Online || mode == GameType::Private);
  options->SetPlayerInfoOfflineOption(true);
  options->SetCodeJoinOption(mode == GameType::Private);
  if (mode == GameType::Local) NameTheLocalSeats(*options);
  options->Show();
  _CurrentGameType = mode;
}

// Seat 1 is rewritten with the account's nickname at each opening, while seats 2 to 4 keep what
// was typed.
void Game::NameTheLocalSeats(GameOptions& options) {
  options.SetPlayerInfoOption(true);
  options.SetPlayerInfoName(1, AccountManager::LocalPlayer().Nickname());
  // Names the players typed last time stand; only empty rows get a default.
  for (int seat = 2; seat <= 4; ++seat) {
    if (options.PlayerInfoName(seat).empty()) {
      // An empty row for seat 3 gets the translated word for "player" followed by " 3".
      options.SetPlayerInfoName(seat, Localized("player") + " " + std::to_string(seat));
    }
  }
}

// Builds the same default as NameTheLocalSeats, so a row cleared after the screen opened still
// yields a name. With no options screen the name counts as empty and the default is used too.
std::string Game::LocalSeatName(int playerNumber) const {
  const auto* options = OptionsScreen();
  std::string name = options != nullptr ? options->PlayerInfoName(playerNumber) : std::string();
  return name.empty() ? Localized("player") + " " + std::to_string(playerNumber) : name;
}

// Puts the options back to a neutral state. The invitation mark and the friend are dropped before
// the screen is tested, so they go even when there is no screen, and a match started from the
// lobby does not pass for a challenge.
void Game::_ResetGameOptions() {
  _bInvited = false;
  _FriendToChallenge.clear();
  auto* options = OptionsScreen();
  if (options == nullptr) return;
  options->SetVariationOption(true);
  options->SetSelectBetOption(false);
  options->SetPlayerInfoOfflineOption(false);
  options->SetCodeJoinOption(false);
  options->ReadToggles();
  options->SetPlayerInfoOption(false);
  _options.Reset();
  // Drawn last, once the choices have been reset.
  options->DrawBet();
}

// Takes the variation from the options screen, or Classic when that screen is missing, and leaves
// the rest to the overload below.
void Game::SetupAndShowGameInfo(bool bFromInGame) {
  const auto* options = OptionsScreen();
  SetupAndShowGameInfo(options != nullptr ? options->SelectedVariation() : Variation::Classic, bFromInGame);
}

// Marks the tab of the given variation and opens the dialog on it. Quick, for example, sets the
// three flags to false, false and true and opens "quick". The click is reported even if there is
// no dialog to show.
void Game::SetupAndShowGameInfo(Variation aVariation, bool bFromInGame) {
  ReportClick("game-info", bFromInGame ? "user-click:in-game:game-info" : "user-click:gameoptions:game-info");
  auto* rules = RulesDialog();
  if (rules == nullptr) return;
  rules->SetClassicTab(aVariation == Variation::Classic);
  rules->SetMasterTab(aVariation == Variation::Master);
  rules->SetQuickTab(aVariation == Variation::Quick);
  rules->ShowWithTab(aVariation == Variation::Master ? "master" : aVariation == Variation::Quick ? "quick" : "classic");
}

// Gathers the mode, the choices, the stake and the player's figures into one request, lets
// PlanLaunch decide, and hands the plan to the match bindings to carry out. Whether the coins
// suffice is part of the plan's outcome, so the stake is not tested here.
void Game::ShowConnectingScreenAndJoin(std::int64_t bet) {
  ReportClick("gameoptions-play", "user-click:gameoptions:play");
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  LaunchRequest request;
  request.mode = _CurrentGameType;
  request.variation = _options.CurrentVariation();
  request.offlinePlayers = _options.OfflinePlayers();
  request.teamPlay = _options.TeamPlayMode();
  request.bet = bet;
  request.playerCoins = PlayerCoins();
  request.friendToChallenge = _FriendToChallenge;
  request.country = AccountManager::LocalPlayer().Country();
  // The configuration may be absent; the planner then gets an empty region map. The plan is stored
  // before the launch and passed on from there.
  _lastLaunchPlan = PlanLaunch(request, config ? config->Regions : Kestrune::Tumbleyard::GameConfig::RegionMap{});
  _match.Launch(*_lastLaunchPlan);
}

// Pushes the present balances to whichever screens exist. The smooth flag reaches the lobby's
// coins and gems only; the match screen's gems are set without it.
void Game::UpdateUIForInvetory(bool smooth) {
  auto* lobby = Lobby();
  ShowXPBoosterState(lobby, UIController::Instance().PlayerProfileUI<PlayerProfileUI>());
  if (lobby != nullptr) {
    lobby->SetCoinBalance(PlayerCoins(), smooth);
    lobby->SetGemBalance(PlayerGems(), smooth);
  }
  if (auto* match = UIController::Instance().InGameUI()) match->SetGems(PlayerGems());
  if (auto* spin = UIController::Instance().LuckySpin<LuckySpinUI>()) spin->UpdateSpinUI();
  // Its unlock progress counts coins and boosters too.
  _characters.RefreshIfShown();
}

// Fills the lobby from the local account. Both refreshes at the end get false, so level and
// balances are set without a smooth change.
void Game::FillLobby() {
  auto* lobby = Lobby();
  if (lobby == nullptr) return;
  const auto& player = AccountManager::LocalPlayer();
  lobby->SetPlayerName(player.Nickname());
  lobby->SetPlayerAvatarURL(player.Avatar());
  lobby->SetBGImage(BackgroundFor("MainMenu-00"));
  SetMainMenuLevelAndXP(false);
  UpdateUIForInvetory(false);
}

void Game::SetMainMenuLevelAndXP(bool bSmoothIncrement) {
  auto* lobby = Lobby();
  if (lobby == nullptr) return;
  const LevelFigures level = LevelFiguresOf(AccountManager::LocalPlayer().Stats());
  lobby->SetPlayerLevel(level.level, bSmoothIncrement);
  lobby->SetMedal(_medals.getMedalIndex(level.level));
  // The bar moves smoothly only if the caller asks for it and the level figures allow it; a
  // request for true with animatable false gives false. The level above follows the caller's wish
  // alone.
  lobby->SetLevelProgress(level.progress, bSmoothIncrement && level.animatable);
}

}  // namespace app
