/*
 * Drives the loaded match scene through its own click handlers and reads the outcome from the
 * recording host or from the analytics file on the device. Start has to run first in a test, since
 * it builds the table for the wanted mode and steps it until the match is under way. Automatic
 * tapping is off, so the dice and the pawns are left alone by the device's person.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "match/controller/match_table.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"

namespace match_testing {
namespace {

// Seconds of game time per step: the 600 frames allowed for signing in are 30 s, the 1200 for the
// match to start are 60 s.
constexpr double kFrame = 0.05;

// Taps on the match scene as the game loads it: a seat's player opens that player's profile, and the
// seat wears the medal of the player's level; the end screen's share button.
class MatchSceneTaps : public ::testing::Test {
 protected:
  // A failed ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void Start(lg::MatchMode mode) {
    table = std::make_unique<MatchTable>(world, 41, mode, MatchTable::Board::MatchScene);
    table->tapping = false;
    for (int frame = 0; frame < 600 && !table->SignedIn(); ++frame) table->Step(kFrame);
    ASSERT_TRUE(table->SignedIn());
    table->Connect(lg::GameType::Classic, 2);
    for (int frame = 0; frame < 1200 && !table->controller->Session().GameStarted(); ++frame) table->Step(kFrame);
    ASSERT_TRUE(table->controller->Session().GameStarted());
  }
  void TapPlayerOf(std::size_t seat) {
    engine::Runtime::Scope scope(table->device->runtime());
    table->controller->Screen().Screen()->Players().at(seat)->OnClickPlayerInfo();
  }

  testing_support::StandInWorld world{testing_support::StandInWorldOptions{41}};
  std::unique_ptr<MatchTable> table;
};

TEST_F(MatchSceneTaps, ATapOnASeatOpensThePlayersOwnOrTheComputersMadeUpProfile) {
  ASSERT_NO_FATAL_FAILURE(Start(lg::MatchMode::Computer));
  TapPlayerOf(0);
  TapPlayerOf(1);  // nobody sits there at a table of two
  TapPlayerOf(2);
  const std::string own = table->controller->Gameplay()->LocalPlayer()->UserId();
  const std::string bot = table->controller->Seat(2).LinkedPlayer()->UserId();
  // The whole list is compared, so it also proves that the tap on the empty seat 1 opened nothing.
  // At a table of two the opponent sits opposite, at seat 2.
  EXPECT_EQ(table->host.profilesShown, (std::vector<std::string>{"own:" + own, "bot:" + bot}));
}

TEST_F(MatchSceneTaps, ASeatSharedOnThePhoneHasNoProfileToOpen) {
  ASSERT_NO_FATAL_FAILURE(Start(lg::MatchMode::Local));
  TapPlayerOf(2);
  EXPECT_TRUE(table->host.profilesShown.empty());
}

TEST_F(MatchSceneTaps, EverySeatWearsTheMedalOfItsPlayersLevel) {
  ASSERT_NO_FATAL_FAILURE(Start(lg::MatchMode::Computer));
  EXPECT_EQ(table->host.medalsRecorded, 1) << "the match remembers the medal it began with";
  // The computer's level comes from its made-up profile at once, the player's from the backend.
  const auto answered = [this] {
    const std::vector<int>& levels = table->host.medalLevels;
    // The recording host gives level 7 to every computer player, so any other level must have come
    // for the person.
    return std::find_if(levels.begin(), levels.end(), [](int level) { return level != 7; }) != levels.end();
  };
  for (int frame = 0; frame < 200 && !answered(); ++frame) table->Step(kFrame);
  EXPECT_THAT(table->host.medalLevels, ::testing::Contains(7));
  EXPECT_TRUE(answered()) << "the player's medal never came";
}

TEST_F(MatchSceneTaps, SharingFromTheEndScreenIsReportedAndLeadsBackToTheLobby) {
  ASSERT_NO_FATAL_FAILURE(Start(lg::MatchMode::Computer));
  {
    engine::Runtime::Scope scope(table->device->runtime());
    table->controller->Screen().EndScreen()->OnClickShare();
  }
  // Gives the share click time to take effect before the host and the records are read.
  table->device->Run(2.0);
  EXPECT_EQ(table->host.returnsToLobby, 1);
  std::ifstream records(table->device->dataFolder() / "analytics.jsonl");
  bool reported = false;
  for (std::string line; std::getline(records, line);) {
    // Parsing without exceptions turns a malformed line into a value that is no object, which the
    // next check passes over.
    auto record = nlohmann::json::parse(line, nullptr, false);
    reported = reported || (record.is_object() && record.value("name", "") == "user-action" &&
                            record["parameters"] == nlohmann::json{{"click", "endgame-share"}});
  }
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace match_testing
