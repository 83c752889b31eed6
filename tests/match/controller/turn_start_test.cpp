/*
 * Checks that the phone's buzz for the player's own turn waits until the sound of the last roll
 * has run out. A substitute sound layer reports a roll sound with a fixed time left and notes when
 * it is asked to vibrate; the test notes when the player's turns begin and compares the two lists.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/controller/match_table.h"
#include "match/ui/game_shell.h"

namespace match_testing {
namespace {

constexpr double kFrame = 0.05;
// Seconds reported as left on every query; the value never counts down.
constexpr float kRollSoundLeft = 1.5f;

// A sound layer whose roll sound is still to be heard for a while, and a phone that counts its buzzes.
class LingeringRollSound final : public mt::UI::GameShell {
 public:
  explicit LingeringRollSound(const engine::Clock& clock) : clock_(clock) {}
  void PlaySound(std::string_view /*key*/, bool /*loop*/) override {}
  bool IsInLobby() const override { return false; }
  engine::SpriteRef GetFromImageCache(std::string_view /*url*/) override { return nullptr; }
  void AddToImageCache(std::string_view /*url*/, engine::SpriteRef /*sprite*/) override {}
  bool IsSoundBeingPlayed(std::string_view key) const override { return key == "dice-roll-v2"; }
  float GetSoundDurationRemaning(std::string_view key) const override {
    return key == "dice-roll-v2" ? kRollSoundLeft : 0.0f;
  }
  // Stamped with the device clock that also stamps the turns, so the two times can be subtracted.
  void Vibrate() override { buzzes.push_back(clock_.Seconds()); }

  std::vector<double> buzzes;

 private:
  const engine::Clock& clock_;
};

TEST(TurnStart, ThePlayersTurnIsCalledOnceTheLastRollHasBeenHeard) {
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{51});
  MatchTable table(world, 51, lg::MatchMode::Computer);
  LingeringRollSound sound(table.device->clock());
  // Installed before the first frame, so every roll and turn of the match meets this layer.
  mt::UI::GameShell::Install(table.device->runtime(), sound);
  for (int frame = 0; frame < 600 && !table.SignedIn(); ++frame) table.Step(kFrame);
  ASSERT_TRUE(table.SignedIn());
  table.Connect(lg::GameType::Classic, 2);
  std::vector<double> ownTurns;
  engine::Subscription turns = table.controller->Gameplay()->OnTurnBegin.Subscribe([&](lg::Player& player) {
    if (table.controller->Binding().IsLocalPlayer(player)) ownTurns.push_back(table.device->clock().Seconds());
  });
  // Runs until there are three turns and three buzzes, or for at most 4000 frames, 200 simulated
  // seconds.
  for (int frame = 0; frame < 4000 && (ownTurns.size() < 3 || sound.buzzes.size() < 3); ++frame) table.Step(kFrame);
  ASSERT_GE(ownTurns.size(), 3U);
  ASSERT_GE(sound.buzzes.size(), 3U) << "a turn of the player's own buzzes the phone";
  for (double buzz : sound.buzzes) {
    double begun = -1;
    // Turns are in time order, so the last one not after the buzz is kept: with turns at 10 and
    // 20, a buzz at 21.5 belongs to 20.
    for (double turn : ownTurns) {
      if (turn <= buzz) begun = turn;
    }
    ASSERT_GE(begun, 0) << "a buzz without a turn";
    // One frame of tolerance, as time moves in steps of 0.05 s: 1.45 s is enough.
    EXPECT_GE(buzz - begun, kRollSoundLeft - kFrame) << "the turn was called over the roll's sound";
  }
  // The layer is a local object destroyed before the table, so it is taken out of the runtime
  // first.
  mt::UI::GameShell::Uninstall(table.device->runtime(), sound);
}

}  // namespace
}  // namespace match_testing
