#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/launch_plan.h"
#include "app/launch/lobby_return.h"
#include "app/launch/lobby_return_shell.h"
#include "match/controller/match_host.h"

namespace Kestrune::Tumbleyard {
class GameController;
}

namespace app {

class Game;

// The application's side of a match: Play becomes one connection of the match controller, the match
// reaches the sounds, dialogs and names it needs, and every match ends in the way back to the lobby.
class MatchBindings final : public Kestrune::Tumbleyard::MatchHost, public LobbyReturnShell {
 public:
  explicit MatchBindings(Game& game);

  // The scene's match controller, or none while the main scene has not made it.
  Kestrune::Tumbleyard::GameController* Controller() const;
  // Connects the planned match of the current mode, or says why it cannot start.
  void Launch(const LaunchPlan& plan);
  // The match screen's exit button.
  void LeaveMatchScreen();

  void PlaySound(std::string_view key, bool loop) override;
  void StopSound(std::string_view key) override;
  void ShowNetworkError(std::string_view key) override;
  std::string LocalPlayerName(int playerNumber) const override;
  bool UserExitedToLobby() const override { return _bUserExitedToLobby; }
  void SetUserExitedToLobby(bool exited) override { _bUserExitedToLobby = exited; }
  void ExitToLobby() override;
  bool IsChallangeOrInvited() const override;
  std::string FriendToChallenge() const override;
  // Joins a table whose room is known (a friend's, found by code or invitation) as a private match.
  void _joinTable(std::int64_t a_lBetAmount, const std::string& a_strTableID, int a_Players,
                  Kestrune::Ludo::Gameplay::GameType aTableType);
  float SoundDuration(std::string_view key) const override;
  // The controller fills the end screen itself; nothing of the application changes with it.
  void ShowEndGame(const std::vector<Kestrune::Tumbleyard::RankingData>& /*rows*/) override {}
  void recordMedalBeforeGame() override;
  void AskForRatingAfterWin() override;
  int BotLevel(const std::string& playerId, const std::string& nickname, const std::string& avatar) override;
  std::shared_ptr<const engine::figure::FigureData> MedalForLevel(int level) override;
  void ShowPlayerProfile(bool isLocal, const std::string& playerId) override;
  void ShowBotProfile(const std::string& playerId, const std::string& nickname, const std::string& avatar) override;
  std::int64_t PlayerCoins() const override;
  std::int64_t PlayerGems() const override;
  void setLocalWallet(std::int64_t coins, std::int64_t gems, bool refreshAfterInterval, bool animate) override;
  std::string LanguageCode() const override;
  bool LanguageEventSent() const override;
  void SetLanguageEventSent() override;

  void ShowConnectingOverlay() override;
  void BringBackLobby() override;
  void RedrawInventory(bool smooth) override;
  std::int64_t LocalPlayerReward() override;
  bool HasRated() override;
  void ShowRatingDialog() override;
  void RefreshProfileViews() override;
  void _onBackToLobby() override;

 private:
  // The match screen names the variation of the table being joined.
  static void ShowVariation(Kestrune::Ludo::Gameplay::GameType variation);
  void ShowSearchingSeats(std::uint8_t seats);
  void ReportQuit() const;

  Game& _game;
  LobbyReturn _return;
  bool _bUserExitedToLobby = false;
};

}  // namespace app
