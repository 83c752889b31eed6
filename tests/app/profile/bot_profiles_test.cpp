/*
 * Checks the profiles made up for bots: the same id gives the same player with unchanged numbers,
 * and the numbers agree with each other. The fixture loads the online configuration and the
 * country table, which the country check relies on.
 */
#include "app/profile/bot_profiles.h"

#include <string>

#include <gtest/gtest.h>

#include "app/support/online_config.h"
#include "support/stand_in/stand_in_world.h"
#include "toolbox/config/game_config.h"

namespace {

int Stat(const app::BotProfiles::MutablePlayer& bot, const char* key) {
  // A missing statistic reads as -1, which keeps it apart from a stored 0; the team-up check below
  // relies on this.
  auto found = bot.Stats().find(key);
  return found == bot.Stats().end() ? -1 : found->second;
}

class BotProfilesTest : public testing::Test {
 protected:
  BotProfilesTest() {
    EXPECT_TRUE(app_testing::LoadOnlineConfig(device));
    // This scope ends with the constructor, so each test opens its own.
    engine::Runtime::Scope scope(device.runtime());
    countries.LoadCountryData();
  }

  // The device is built on the world, so the world has to be declared first.
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  app::Countries countries;
};

TEST_F(BotProfilesTest, ABotKeepsItsNumbersUnderItsLatestName) {
  engine::Runtime::Scope scope(device.runtime());
  app::BotProfiles bots(countries);
  const auto first = bots.getFakeBotProfile("bot-1", "Pebble", "a.png");
  // A copy, because both calls return the same player: without it the later comparison would hold
  // the numbers against themselves.
  const auto stats = first->Stats();
  const auto again = bots.getFakeBotProfile("bot-1", "Mossy", "b.png");
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Stats(), stats);
  EXPECT_EQ(again->Nickname(), "Mossy");
  EXPECT_EQ(again->Avatar(), "b.png");
  EXPECT_NE(bots.getFakeBotProfile("bot-2", "Pebble", "a.png"), first);
}

TEST_F(BotProfilesTest, MadeUpRecordsStayWithinTheirRanges) {
  engine::Runtime::Scope scope(device.runtime());
  app::BotProfiles bots(countries);
  const auto& botCountries = Kestrune::Tumbleyard::GameConfig::Config()->Generals.BotContries;
  for (int i = 0; i < 60; ++i) {
    const auto bot = bots.getFakeBotProfile("bot-" + std::to_string(i), "Bot", "");
    const int level = Stat(*bot, "level");
    EXPECT_GE(level, 6);
    EXPECT_LE(level, 20);
    EXPECT_LT(Stat(*bot, "xp_for_level"), Stat(*bot, "xp_for_level_max"));
    EXPECT_EQ(Stat(*bot, "xp_for_level_max"), 100 * level);
    // From level 10 on at least 100 games are expected, below it 50; the upper limit is 200 for
    // both.
    const int least = level >= 10 ? 100 : 50;
    for (const char* played : {"games_played_2p", "games_played_4p"}) {
      EXPECT_GE(Stat(*bot, played), least);
      EXPECT_LE(Stat(*bot, played), 200);
    }
    EXPECT_LE(Stat(*bot, "games_won_2p"), Stat(*bot, "games_played_2p"));
    EXPECT_LE(Stat(*bot, "games_won_4p"), Stat(*bot, "games_played_4p"));
    EXPECT_EQ(Stat(*bot, "games_won_teamup"), -1);
    // Either source will do: the configured list of bot countries or the loaded table.
    const bool listed = std::find(botCountries.begin(), botCountries.end(), bot->Country()) != botCountries.end();
    EXPECT_TRUE(listed || countries.Knows(bot->Country())) << bot->Country();
  }
}

}  // namespace
