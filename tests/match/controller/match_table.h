#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "gameplay/rules/application.h"
#include "gameplay/support/test_application.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/controller/seat_widget.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

namespace match_testing {

namespace mt = Kestrune::Tumbleyard;
namespace lg = Kestrune::Ludo::Gameplay;

// A seat widget that only remembers what it was told to show.
class RecordingSeat final : public engine::Component, public mt::SeatWidget {
 public:
  static constexpr std::string_view kTypeName = "RecordingSeat";
  static void Describe(engine::TypeBuilder<RecordingSeat>& /*type*/) {}
  void SetShown(bool value) override { shown = value; }
  void SetSearching(bool value) override { searching = value; }
  void SetInvite(bool value) override { invite = value; }
  void SetName(const std::string& value) override { name = value; }
  void SetAvatarURL(const std::string& /*url*/) override {}
  void SetHomeLock(bool /*locked*/) override {}
  void SetBotOn(bool /*on*/) override {}
  void SetDiceInteractable(bool /*interactable*/) override {}
  void StartTurnRing(float /*duration*/, bool showArrow, bool vibrate, bool /*resetDiceToZero*/) override {
    if (vibrate && !showArrow) ++buzzingRingsWithoutArrow;
  }
  void StopTurnRing() override {}
  void RollDice() override {}
  void ShowDice(int value) override { face = value; }
  void ShowAvailableRolls(const std::vector<int>& /*rolls*/) override {}
  void PlayXPAnimation() override { ++rankingBursts; }

  bool shown = false;
  bool searching = false;
  bool invite = false;
  std::string name;
  int face = 0;
  int rankingBursts = 0;
  int buzzingRingsWithoutArrow = 0;  // the rings of a move to choose, which warn as a roll's do
};

// The application above the match, as far as a match reaches it.
class RecordingHost final : public mt::MatchHost {
 public:
  void PlaySound(std::string_view key, bool /*loop*/) override { sounds.emplace_back(key); }
  void StopSound(std::string_view /*key*/) override {}
  void ShowNetworkError(std::string_view key) override { errors.emplace_back(key); }
  std::string LocalPlayerName(int playerNumber) const override { return "Friend " + std::to_string(playerNumber); }
  bool UserExitedToLobby() const override { return userExited; }
  void SetUserExitedToLobby(bool exited) override { userExited = exited; }
  void ExitToLobby() override { ++returnsToLobby; }
  bool IsChallangeOrInvited() const override { return invited; }
  std::string FriendToChallenge() const override { return friendToChallenge; }
  float SoundDuration(std::string_view /*key*/) const override { return 0.3f; }
  void ShowEndGame(const std::vector<mt::RankingData>& rows) override { endRows = rows; }
  void recordMedalBeforeGame() override { ++medalsRecorded; }
  void AskForRatingAfterWin() override { ++ratingAsks; }
  int BotLevel(const std::string& /*playerId*/, const std::string& /*nickname*/,
               const std::string& /*avatar*/) override {
    return 7;
  }
  std::shared_ptr<const engine::figure::FigureData> MedalForLevel(int level) override {
    medalLevels.push_back(level);
    return nullptr;
  }
  void ShowPlayerProfile(bool isLocal, const std::string& playerId) override {
    profilesShown.push_back((isLocal ? "own:" : "player:") + playerId);
  }
  void ShowBotProfile(const std::string& playerId, const std::string& /*nickname*/,
                      const std::string& /*avatar*/) override {
    profilesShown.push_back("bot:" + playerId);
  }
  std::int64_t PlayerCoins() const override { return coins; }
  std::int64_t PlayerGems() const override { return gems; }
  void setLocalWallet(std::int64_t newCoins, std::int64_t newGems, bool /*refresh*/, bool /*animate*/) override {
    coins = newCoins;
    gems = newGems;
  }
  std::string LanguageCode() const override { return "es-ES"; }
  bool LanguageEventSent() const override { return languageReported; }
  void SetLanguageEventSent() override { languageReported = true; }

  std::vector<std::string> sounds;
  std::vector<std::string> errors;
  std::vector<mt::RankingData> endRows;
  bool userExited = false;
  bool invited = false;
  std::string friendToChallenge;
  int returnsToLobby = 0;
  int ratingAsks = 0;
  int medalsRecorded = 0;
  std::vector<std::string> profilesShown;
  std::vector<int> medalLevels;  // the level of every medal asked for
  std::int64_t coins = 1000;
  std::int64_t gems = 50;
  bool languageReported = false;
};

// One device with the real board and a match controller on it, signed in at the stand-in backend.
// Its person taps the dice and the pawns a moment after they may; automatic play does the rest.
class MatchTable {
 public:
  // A bare board with recording seats, or the match scene itself with its screens and the controller
  // that it holds, tapped through the seats' dice buttons and the pawns.
  enum class Board { Bare, MatchScene };

  MatchTable(testing_support::StandInWorld& world, std::uint64_t seed, lg::MatchMode mode, Board board = Board::Bare,
             std::shared_ptr<engine::Display> display = {});
  ~MatchTable();

  void Connect(lg::GameType type, std::uint8_t seats, std::int32_t bet = 100);
  // Signs in, opens a table and plays until it is seated; false when either never comes.
  bool StartPlay(lg::GameType type, std::uint8_t seats);
  // One frame of the device and its person.
  void Step(double seconds);
  bool SignedIn() const { return signedIn; }

  // What the device's person does next: roll when the die may be tapped, else move a pawn.
  void Tap() { _tap(); }
  // Pawns that stand elsewhere than their engine position says; empty while the board agrees.
  std::vector<std::string> Disagreements();
  bool AtRest() { return controller->Events().IsAtRest(); }

  std::unique_ptr<testing_support::OnlineDevice> device;
  bool signedIn = false;
  std::string account;  // the signed-in player's account at the backend
  std::unique_ptr<gameplay_testing::TestApplication> application;
  RecordingHost host;
  mt::GameController* controller = nullptr;
  std::array<RecordingSeat*, 4> seats{};
  // Off, the device's person leaves the dice and the pawns to the test (and to automatic play).
  bool tapping = true;
  int killsRaised = 0;
  // Each kill that the engine raised here, as "attacker:token>victim:token" by actor number.
  std::vector<std::string> killsSeen;
  double restlessDisagreement = 0;  // seconds the board has disagreed while at rest
  double worstDisagreement = 0;
  std::vector<std::string> lastDisagreement;

 private:
  void _tap();
  void _buildBareBoard(engine::Runtime& runtime);
  int _seatIndex(const mt::SeatSlot& seat);
  void _loadMatchScene(engine::Runtime& runtime);
  Board _board;
  std::vector<engine::Subscription> _subscriptions;
  double _nextTap = 0;
};

}  // namespace match_testing
