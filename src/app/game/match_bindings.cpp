/*
 * Carries a match from the launch plan to the return to the lobby. Launch and _joinTable prepare
 * the match screen and then have the controller connect; LeaveMatchScreen starts the way out, and
 * ExitToLobby passes it to the LobbyReturn member, which works back through this object as its
 * shell. Most other overrides forward a request to the game, its wallet, its profiles or its
 * sounds. The controller and the screens are looked up at each use, so the code tests for their
 * absence.
 */
#include "app/game/match_bindings.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/game/lobby_screen.h"
#include "app/menus/player_profile_ui.h"
#include "app/profile/medal_art.h"
#include "app/profile/profile_rows.h"
#include "app/sound/bg_music.h"
#include "engine/core/runtime.h"
#include "match/controller/game_controller.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using Kestrune::Ludo::Gameplay::MatchMode;
using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

}  // namespace

// The return helper gets this object while it is still being built, and the game is asked for its
// wallet at the same moment, so that wallet must already be usable.
MatchBindings::MatchBindings(Game& game) : _game(game), _return(*this, game.Wallet()) {}

GameController* MatchBindings::Controller() const {
  return engine::Runtime::Current().FindObjectOfType<GameController>(true);
}

// Acts on the plan's outcome. Too few coins closes the options and opens the shop at gold. With
// another outcome than Connect, or without a controller, nothing happens and the options stay
// open. Otherwise the match screen is prepared, the controller connects and the screens are
// switched.
void MatchBindings::Launch(const LaunchPlan& plan) {
  if (plan.outcome == LaunchPlan::Outcome::NotEnoughCoins) {
    HideScreen(ScreenSlot::GameOptions);
    _game.Shopping().ShowShop(Kestrune::Tumbleyard::IAPType::GOLD);
    return;
  }
  GameController* controller = Controller();
  if (plan.outcome != LaunchPlan::Outcome::Connect || controller == nullptr) return;
  HideScreen(ScreenSlot::GameOptions);
  const MatchMode mode = _game.CurrentGameType();
  ShowVariation(plan.variation);
  // The match screen wakes its board and pawns when first shown, and the connection binds them.
  controller->ShowInGame(false);
  // The overlay is up before the connection starts, so a private match has its waiting screen from
  // the first moment.
  if (mode == MatchMode::Private) ShowConnectingOverlay();
  controller->ConnectToGame(plan.variation, {}, plan.bet, plan.seats, plan.teamPlay, plan.isPrivate, plan.region);
  // A private match stops here with the lobby still shown under the overlay. The other modes go
  // straight to the board and show their open seats as searching.
  if (mode == MatchMode::Private) return;
  HideScreen(ScreenSlot::MainMenu);
  controller->ShowInGame(true);
  ShowSearchingSeats(plan.seats);
}

// Marks the match as invited and private before looking for the controller, so both marks stand
// even if there is none. The bet is narrowed by clamping: -5 becomes 0, and 5000000000 becomes
// 2147483647 where a plain cast would give an unrelated number.
void MatchBindings::_joinTable(std::int64_t a_lBetAmount, const std::string& a_strTableID, int a_Players,
                               Kestrune::Ludo::Gameplay::GameType aTableType) {
  using Kestrune::Ludo::Gameplay::GameType;
  _game.MarkInvited();
  _game.SetCurrentGameType(MatchMode::Private);
  GameController* controller = Controller();
  if (controller == nullptr) return;
  // ShowVariation names anything it does not know "Classic", so for an unknown type the label is
  // left alone. The connection is still made with the type as given.
  const bool known = aTableType == GameType::Classic || aTableType == GameType::Master || aTableType == GameType::Quick;
  if (known) ShowVariation(aTableType);
  controller->ShowInGame(false);
  ShowConnectingOverlay();
  // The stake was checked by the caller against the shown coins; a bet beyond 32 bits is no table of ours.
  const auto bet = static_cast<std::int32_t>(std::clamp<std::int64_t>(a_lBetAmount, 0, INT32_MAX));
  // A table has two or four seats here: 4 stays 4, and any other number, such as 3, becomes 2.
  const auto seats = static_cast<std::uint8_t>(a_Players == 4 ? 4 : 2);
  controller->ConnectToGame(aTableType, a_strTableID, bet, seats, false, true, _game.GetPhotonRegionFromPlayerRegion());
}

bool MatchBindings::IsChallangeOrInvited() const { return _game.IsChallangeOrInvited(); }

std::string MatchBindings::FriendToChallenge() const { return _game.FriendToChallenge(); }

// The three words are keys for the translation, not the text shown; a variation other than Master
// or Quick gets the key for Classic.
void MatchBindings::ShowVariation(Kestrune::Ludo::Gameplay::GameType variation) {
  using Kestrune::Ludo::Gameplay::GameType;
  auto* screen = UIController::Instance().InGameUI();
  if (screen == nullptr) return;
  screen->SetVariation(CorbelEngine::Localization::VoxLocalization::GetValueOf(variation == GameType::Master ? "Master"
                                                                               : variation == GameType::Quick
                                                                                   ? "Quick"
                                                                                   : "Classic",
                                                                               true));
}

// Marks the seats still waiting for a player. Seat 0 is never touched. A match for two uses seat 2
// alone of the others, while three or four seats mark 1, 2 and 3. Launch calls this after it has
// found a controller, which is not tested again here.
void MatchBindings::ShowSearchingSeats(std::uint8_t seats) {
  GameController* controller = Controller();
  for (int index = 1; index < 4; ++index) {
    const bool searched = seats == 2 ? index == 2 : true;
    auto& seat = controller->Seat(index);
    // A seat may already have its player by now, since the connection was started before this
    // call; it must not go back to searching.
    if (!searched || seat.LinkedPlayer()) continue;
    seat.Show();
    seat.SetSearching(true);
  }
}

// A connected match is reported and then left through the controller. Without a connection there
// is no quit to report, and the lobby is shown directly.
void MatchBindings::LeaveMatchScreen() {
  GameController* controller = Controller();
  if (controller == nullptr) return;
  if (controller->Gameplay() != nullptr && controller->Gameplay()->IsConnected()) {
    // Reported before the exit, because the report reads the variation and the player count from
    // the running match.
    ReportQuit();
    controller->ExitToLobby();
    return;
  }
  controller->ExitAndShowLobby();
  // Set on the unconnected path only; the match can read and change it through UserExitedToLobby
  // and its setter.
  _bUserExitedToLobby = true;
}

// Needs a controller with a match in it and tests neither; LeaveMatchScreen has checked both. In
// the report "type" is the game's mode, such as online or private, and "mode" is the variation.
void MatchBindings::ReportQuit() const {
  const auto* gameplay = Controller()->Gameplay();
  const std::string type = engine::NameOf(_game.CurrentGameType());
  const std::string mode = engine::NameOf(gameplay->Type());
  const int players = gameplay->MaxPlayers();
  auto& runtime = engine::Runtime::Current();
  const auto* screen = UIController::Instance().InGameUI();
  const double now = runtime.GetTime().time;
  // Without a match screen the start counts as now, which makes the time spent 0. With a start of
  // 12.4 and a present time of 75.9, the 63.5 between them is reported as 63.
  const double started = screen != nullptr ? screen->StartTime() : now;
  const auto spent = static_cast<std::int64_t>(now - started);
  runtime.Local<platform::analytics::NamedEvents>().Event(
      "quit-game", {{"type", type}, {"mode", mode}, {"players", players}, {"time-spent", spent}});
  // The second report puts the same values into one path joined by colons, with the player count
  // last and the time spent left out.
  runtime.Local<platform::analytics::DesignEvents>().DesignEvent("quit-game:" + type + ":" + mode + ":" +
                                                                 std::to_string(players));
}

void MatchBindings::PlaySound(std::string_view key, bool loop) { _game.PlaySound(key, loop); }

void MatchBindings::StopSound(std::string_view key) { _game.Sound().StopSound(key); }

void MatchBindings::ShowNetworkError(std::string_view key) { CommonDialogs::ShowNetworkError(key); }

std::string MatchBindings::LocalPlayerName(int playerNumber) const { return _game.LocalSeatName(playerNumber); }

float MatchBindings::SoundDuration(std::string_view key) const { return _game.Sound().GetSoundDuration(key); }

// The friend is forgotten before the return starts, so the next match is not taken for a challenge
// to the same friend.
void MatchBindings::ExitToLobby() {
  _game.ForgetFriendToChallenge();
  _return.ExitToLobby();
}

std::int64_t MatchBindings::PlayerCoins() const { return _game.PlayerCoins(); }

std::int64_t MatchBindings::PlayerGems() const { return _game.PlayerGems(); }

void MatchBindings::setLocalWallet(std::int64_t coins, std::int64_t gems, bool refreshAfterInterval, bool animate) {
  _game.Wallet().setLocalWallet(coins, gems, refreshAfterInterval, animate);
}

std::string MatchBindings::LanguageCode() const { return _game.SettingsData().LanguageCode(); }

bool MatchBindings::LanguageEventSent() const { return _game.LanguageEventSent(); }

void MatchBindings::SetLanguageEventSent() { _game.SetLanguageEventSent(); }

void MatchBindings::ShowConnectingOverlay() { ShowScreen(ScreenSlot::ConnectingOverlay); }

// Switches from the match to the lobby. The lobby goes up before the match screen goes down, so
// there is a screen to see throughout.
void MatchBindings::BringBackLobby() {
  _game.ForgetFriendToChallenge();
  HideScreen(ScreenSlot::ConnectingOverlay);
  ShowLobbyScreen();
  HideScreen(ScreenSlot::SearchingPlayersDialog);
  // A shop opened over the match served the match: left open, it would stand under the lobby on the
  // back stack, out of the back key's reach.
  HideScreen(ScreenSlot::IAPScreen);
  BGMusic::Instance().StopBGMusic();
  HideScreen(ScreenSlot::InGameUI);
}

void MatchBindings::RedrawInventory(bool smooth) { _game.UpdateUIForInvetory(smooth); }

// Without a controller there are no ranks to read, and the reward is 0.
std::int64_t MatchBindings::LocalPlayerReward() {
  GameController* controller = Controller();
  return controller != nullptr ? controller->Ranks().LocalPlayerReward : 0;
}

void MatchBindings::ShowPlayerProfile(bool isLocal, const std::string& playerId) {
  _game.Profiles().setupAndShowPlayerProfileScreen(isLocal, playerId);
}

void MatchBindings::ShowBotProfile(const std::string& playerId, const std::string& nickname,
                                   const std::string& avatar) {
  _game.Profiles().setupAndShowFakeBotProfileScreen(playerId, nickname, avatar);
}

// Gives 0 both when the bot has no profile and when its figures hold no "level" entry.
int MatchBindings::BotLevel(const std::string& playerId, const std::string& nickname, const std::string& avatar) {
  auto bot = _game.Bots().getFakeBotProfile(playerId, nickname, avatar);
  if (!bot) return 0;
  auto level = bot->Stats().find("level");
  return level == bot->Stats().end() ? 0 : level->second;
}

// Goes from the level to the medal's index in the table, and from the index to its figure.
std::shared_ptr<const engine::figure::FigureData> MatchBindings::MedalForLevel(int level) {
  return MedalFigure(engine::Runtime::Current(), _game.MedalTable().getMedalIndex(level));
}

void MatchBindings::recordMedalBeforeGame() { _game.Profiles().recordMedalBeforeGame(); }

// Shows nothing itself: the request is left with the return helper for the exit to the lobby. With
// 5 earlier wins, the sixth win does not ask.
void MatchBindings::AskForRatingAfterWin() {
  // The wins the account counted before this one: the first win asks, the fifth, and every one from
  // the tenth on.
  const int wins = getTotalWin(Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Stats());
  if (wins == 0 || wins == 4 || wins >= 9) _return.ShowRatingOnExitToLobby();
}

bool MatchBindings::HasRated() { return _game.SignInFlow().HasRated(); }

void MatchBindings::ShowRatingDialog() { ShowScreen(ScreenSlot::RatingDialog); }

void MatchBindings::RefreshProfileViews() {
  // Only the level line: the balances are counting up to the reward just handed to the wallet.
  _game.SetMainMenuLevelAndXP(true);
  auto* profile = UIController::Instance().PlayerProfileUI<PlayerProfileUI>();
  // A profile that is not on screen is not redrawn; the check for a new medal below runs in either
  // case.
  if (profile != nullptr && profile->IsShown()) {
    _game.Profiles()._setUpAndShowProfile(Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer(), true, true);
  }
  _game.Profiles().checkForNewMedal();
}

// BringBackLobby stops the music, so this has to run after it for the lobby's music to go on
// playing. With the sounds switched off in the settings no music is started.
void MatchBindings::_onBackToLobby() {
  if (auto* dialog = UIController::Instance().MessageDialog()) dialog->ShowPendinMessages();
  if (_game.SettingsData().Sounds()) BGMusic::Instance().PlayLobbyBGMusic();
}

}  // namespace app
