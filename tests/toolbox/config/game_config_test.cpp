/*
 * Checks how the game configuration is read from JSON, merged with a platform override, completed
 * with the profile's base address and downloaded. The reading and merging tests work on text
 * alone. The profile tests need a runtime in scope, and the HTTP tests run frames of a networked
 * device against a loopback server until the load reports back. A load that succeeds publishes its
 * result through GameConfig::Config(), and one that fails leaves the previous result in place.
 */
#include <filesystem>
#include <fstream>

#include "toolbox/config/game_config.h"
#include "toolbox/config/game_config_json.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"
#include "toolbox/downloads/download_manager.h"
#include "toolbox/support/loopback_server.h"
#include "toolbox/support/toolbox_device.h"
#include "wire/config/platform_override.h"

namespace {

using Kestrune::GameProfile::GameProfileHandler;
using Kestrune::Tumbleyard::GameConfig;
using Kestrune::Tumbleyard::JoinUrl;

// Drops the error text; bad input gives null, so a test asserts the result before using it where
// that matters.
std::shared_ptr<GameConfig> Read(std::string_view text) { return GameConfig::FromJsonText(text, nullptr); }

TEST(GameConfigRead, DefaultsStandForAbsentKeys) {
  auto config = Read("{}");
  ASSERT_TRUE(config);
  const auto& general = config->Generals;
  EXPECT_EQ(general.ConnectionErrRetryBaseDelay, 3);
  EXPECT_EQ(general.ConnectionErrRetryDurationMultiplier, 4);
  EXPECT_EQ(general.ConnectionErrRetryMaxAttempts, 3);
  EXPECT_TRUE(general.ShowRatingOnWin && general.ShowLikeUs);
  EXPECT_EQ(general.BotContries, (std::vector<std::string>{"in", "ae", "sa", "kw"}));
  EXPECT_EQ(config->GameOptions.DieUnrollGems, (std::vector<std::int64_t>{5, 10, 25, 50, 100}));
  EXPECT_FLOAT_EQ(config->GamePlayTweaks.KillRatioNonAI4Player, 45);
  EXPECT_EQ(config->SlotsData(), nullptr);
  // A given array takes the place of the whole default, so one entry stands instead of five, while
  // the sibling keys in the same object keep their defaults.
  auto replaced = Read(R"({"gameOptions":{"dieUnrollGems":[1]}, "general":{"maintenance":true}})");
  EXPECT_EQ(replaced->GameOptions.DieUnrollGems, std::vector<std::int64_t>{1});
  EXPECT_EQ(replaced->GameOptions.DiePowerUpGems, (std::vector<std::int64_t>{2, 5, 7, 12, 20}));
  EXPECT_EQ(replaced->Generals.ConnectionErrRetryBaseDelay, 3);
}

TEST(GameConfigRead, RecordsEnumsAndRegions) {
  // The first record names its enum value in lower case and the second gives it as a number; the
  // second also leaves out its id.
  auto config = Read(R"({
    "charactersV2": [{"id": 4, "unlockOn": "games_won", "unlockAt": 10}, {"unlockOn": 3, "hidden": true}],
    "regions": {"us": ["us", "ca"], "eu": ["fr"], "asia": ["in"]},
    "slotData": {"gems": 5, "chipsIcons": ["chips/1.png"]},
    "general": {"locale": [{"name": "English", "code": "en", "url": "lang/en.xml"}], "botAddDelayOnline": 2}
  })");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->CharacterDetails.size(), 2U);
  EXPECT_EQ(config->CharacterDetails[0].ID, 4);
  EXPECT_EQ(config->CharacterDetails[0].UnlockOn, GameConfig::UnlockCritaria::GAMES_WON);
  // The record without an id reads as 1.
  EXPECT_EQ(config->CharacterDetails[1].ID, 1);
  EXPECT_EQ(config->CharacterDetails[1].UnlockOn, GameConfig::UnlockCritaria::PERFORM_IAP);
  ASSERT_EQ(config->Regions.size(), 3U);
  // Regions keep the order of the text; sorted by name, "asia" would come first.
  EXPECT_EQ(config->Regions[0].first, "us");
  EXPECT_EQ(config->Regions[2].first, "asia");
  ASSERT_NE(config->SlotsData(), nullptr);
  EXPECT_EQ(config->SlotsData()->GemsForSpin, 5);
  ASSERT_NE(config->Generals.getLocale("en"), nullptr);
  // The locale code is matched with its case, and an unknown code gives null instead of a
  // fallback.
  EXPECT_EQ(config->Generals.getLocale("EN"), nullptr);
  EXPECT_EQ(config->Generals.getLocale("fr"), nullptr);
}

TEST(GameConfigRead, WrongTypesAndRangesFail) {
  // Each text holds one mistake: a string for a flag, an array for an object, an id out of range,
  // an unknown enum name, a string among numbers, a fraction for a whole number, a string for a
  // list, a number among strings, a root that is no object, and text that is no JSON.
  for (const char* text : {R"({"general": {"maintenance": "yes"}})", R"({"general": []})",
                           R"({"charactersV2": [{"id": 70000}]})", R"({"charactersV2": [{"unlockOn": "FLY"}]})",
                           R"({"gameOptions": {"betsClassic": [1, "2"]}})", R"({"general": {"rate_interval": 1.5}})",
                           R"({"regions": {"us": "us"}})", R"({"avatars": [1]})", "[]", "not json"}) {
    std::string error;
    EXPECT_EQ(GameConfig::FromJsonText(text, &error), nullptr) << text;
    // Failure has to explain itself too, not only return null.
    EXPECT_FALSE(error.empty());
  }
}

TEST(GameConfigRead, OverrideMergesObjectsAppendsArraysAndSkipsNulls) {
  auto base = Kestrune::Tumbleyard::Json::parse(
      R"({"gameOptions":{"betsClassic":[100,200]},"general":{"appVersion":"1.0","fb_bonus":5},"avatars":["a"]})");
  // One case for each rule: an object merges key by key, an array is appended to an array, null
  // leaves the old value of 5, and a string replaces an array outright.
  auto override = Kestrune::Tumbleyard::Json::parse(
      R"({"gameOptions":{"betsClassic":[500]},"general":{"maintenance":true,"fb_bonus":null},"avatars":"x"})");
  wire::config::MergeConfigOverride(base, override);
  // Comparing the dumped text also fixes the key order: existing keys stay where they were and the
  // new "maintenance" comes after them.
  EXPECT_EQ(base.dump(), R"({"gameOptions":{"betsClassic":[100,200,500]},"general":{"appVersion":"1.0","fb_bonus":5,)"
                         R"("maintenance":true},"avatars":"x"})");
}

// An empty path gives the base unchanged, a path with a leading slash is returned without the
// base, and otherwise exactly one slash stands between the two parts.
TEST(UrlJoin, Cases) {
  EXPECT_EQ(JoinUrl("https://c.test/", ""), "https://c.test/");
  EXPECT_EQ(JoinUrl("https://c.test/", "/abs.png"), "/abs.png");
  EXPECT_EQ(JoinUrl("https://c.test", "a.png"), "https://c.test/a.png");
  EXPECT_EQ(JoinUrl("https://c.test/", "a.png"), "https://c.test/a.png");
}

class GameConfigProfileTest : public toolbox_testing::ToolboxTest {};

TEST_F(GameConfigProfileTest, ProfileOfThisBuildAndCompletedPaths) {
  const auto& profile = GameProfileHandler::CurrentProfile();
  EXPECT_EQ(profile.BaseURLText(), "https://content.tumbleyard.test/");
  EXPECT_EQ(profile.PlayFabAppID(), "tumbleyard");
  EXPECT_FALSE(profile.UseIPForcefully());
  auto config = Read(R"({"avatars":["avatars/01.png"],"general":{"tnc":"privacy.html"}})");
  EXPECT_EQ(config->Avatars(), std::vector<std::string>{"https://content.tumbleyard.test/avatars/01.png"});
  // Read a second time on purpose: completing the paths must not put the base address in front
  // twice.
  EXPECT_EQ(config->Avatars(), std::vector<std::string>{"https://content.tumbleyard.test/avatars/01.png"});
  EXPECT_EQ(config->Generals.PrivacyLink(), "https://content.tumbleyard.test/privacy.html");
}

class MissingProfileTest : public ::testing::Test {
 protected:
  testing_support::TestDevice device;
};

TEST_F(MissingProfileTest, EveryReadReportsTheMissingResourceAgain) {
  engine::World world;
  // Nothing here creates this folder, so the profile cannot be found in it.
  world.assetsFolder = std::filesystem::temp_directory_path() / "toolbox-no-assets";
  engine::Runtime runtime(std::move(world));
  // Makes this runtime the current one, so the errors land in the console that is read below.
  engine::Runtime::Scope scope(runtime);
  EXPECT_EQ(GameProfileHandler::CurrentProfile().BaseURLText(), "");
  // The second read has to fail afresh; were the first failure remembered, the console would hold
  // one error instead of two.
  EXPECT_EQ(GameProfileHandler::CurrentProfile().BaseURLText(), "");
  auto errors = runtime.Local<engine::Console>().Entries(engine::ConsoleLevel::Error);
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0].text, "GameProfileHandler:CurrentProfile:Couldn't find GameProfile file");
}

// The configuration comes over real HTTP from a loopback server under the content server's name.
class GameConfigOverHttpTest : public ::testing::Test {
 protected:
  // The device member is built before this body runs, so the profile file appears after the
  // runtime exists and is there by the first load.
  GameConfigOverHttpTest() {
    std::filesystem::create_directories(assets);
    std::ofstream(assets / "GameProfile.json") << R"({"base_url": "http://content.tumbleyard.test/cdn/"})";
  }
  ~GameConfigOverHttpTest() override { std::filesystem::remove_all(assets); }

  void Serve(std::string body) {
    *served = std::move(body);
    // The handler shares the string instead of copying its text, so a test can assign to it
    // between loads and the next request gets the new body. The route is registered only once.
    server.server.Get("/cdn/config.json", [file = served](const httplib::Request&, httplib::Response& response) {
      response.set_content(*file, "application/json");
    });
  }
  // Gives false both when the load reports failure and when the wait ends without a report; the
  // second operand is read only once a result is there.
  bool Load() {
    std::optional<bool> result;
    GameConfig::load([&result](bool success) { result = success; },
                     [this](std::int64_t current, std::int64_t) { received = current; });
    return device.RunUntil([&result] { return result.has_value(); }) && *result;
  }

  // The test's name is part of the path, so tests of this fixture do not share a folder.
  std::filesystem::path assets =
      std::filesystem::temp_directory_path() /
      ("toolbox-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  toolbox_testing::LoopbackServer server;
  toolbox_testing::NetworkDevice device{server, assets};
  // Declared after the device, so it is destroyed first and never outlives its runtime.
  engine::Runtime::Scope scope{*device.runtime};
  std::int64_t received = 0;
  std::shared_ptr<std::string> served = std::make_shared<std::string>();  // the server thread reads it
};

TEST_F(GameConfigOverHttpTest, DownloadsAndMergesThePlatformOverride) {
  // The overrides are JSON text inside JSON strings, hence the escaped quotes. This build applies
  // the Android one.
  Serve(R"({"gameOptions":{"betsClassic":[100,200]},"general":{"appVersion":"1.2.0"},)"
        R"("androidOverride":"{\"gameOptions\":{\"betsClassic\":[500]},\"general\":{\"maintenance\":true}}",)"
        R"("iOSOverride":"{\"general\":{\"appVersion\":\"9\"}}"})");
  ASSERT_TRUE(Load());
  auto config = GameConfig::Config();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GameOptions.Bets_Classic, (std::vector<std::int64_t>{100, 200, 500}));
  EXPECT_TRUE(config->Generals.IsMaintananceMode);
  // Had the iOS override been applied as well, this would be "9".
  EXPECT_EQ(config->Generals.AppVersion, "1.2.0");
  EXPECT_GT(received, 0);
}

TEST_F(GameConfigOverHttpTest, BadOverrideFailsAndKeepsThePreviousConfig) {
  Serve(R"({"general":{"appVersion":"1.0"}})");
  ASSERT_TRUE(Load());
  auto first = GameConfig::Config();
  *served = R"({"general":{"appVersion":"2.0"},"androidOverride":"{broken"})";
  // The base document is valid here, yet a broken override fails the whole load instead of being
  // skipped.
  EXPECT_FALSE(Load());
  *served = R"({"general":{"appVersion":true}})";
  // This text parses, but a flag stands where a string belongs.
  EXPECT_FALSE(Load());
  *served = "<html>";
  EXPECT_FALSE(Load());
  // Compares pointers: the very object of the first load must still be published, not an equal
  // copy.
  EXPECT_EQ(GameConfig::Config(), first);
  EXPECT_EQ(GameConfig::Config()->Generals.AppVersion, "1.0");
}

TEST_F(GameConfigOverHttpTest, SecondLoadDuringALoadIsRefused) {
  Serve("{}");
  int secondCalls = 0;
  std::optional<bool> first;
  GameConfig::load([&first](bool success) { first = success; }, nullptr);
  // Called before any frame has run, so the first load is still under way.
  GameConfig::load([&secondCalls](bool) { ++secondCalls; }, nullptr);
  ASSERT_TRUE(device.RunUntil([&first] { return first.has_value(); }));
  EXPECT_TRUE(*first);
  // The refused call's callback is dropped altogether, not called with false.
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(GameConfigOverHttpTest, MissingFileGivesFalse) {
  // No route was registered, so the server answers 404.
  EXPECT_FALSE(Load());
  EXPECT_EQ(GameConfig::Config(), nullptr);
}

}  // namespace
