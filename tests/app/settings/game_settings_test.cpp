/*
 * Checks that settings are saved, read back and replaced by defaults when the stored record is
 * damaged, and that a killed process leaves a whole record. Each run opens a new engine runtime
 * over the same folder and enters its Scope before GameSettings or the local StorageManager is
 * used. LoadStoredSettings returns true when it read a stored record; on a first run or a damaged
 * record it returns false and writes the defaults to the store.
 */
#include "app/settings/game_settings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "support/killed_child.h"
#include "toolbox/storage/storage_manager.h"

namespace {

using app::GameSettings;
using Kestrune::ToolBox::Common::Utilities::Storage::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;

// A device over a data folder that outlives it, so that a second run finds what the first stored.
class GameSettingsTest : public ::testing::Test {
 protected:
  GameSettingsTest() {
    // The running test's name keeps the folders of different tests apart, and clearing the folder
    // first drops what an aborted run left behind.
    folder = std::filesystem::temp_directory_path() /
             ("app-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
  }
  ~GameSettingsTest() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<engine::Runtime> Device() const {
    engine::World world;
    world.clock = std::make_shared<engine::ManualClock>();
    world.dataFolder = folder;
    return std::make_unique<engine::Runtime>(std::move(world));
  }

  static std::string Stored() {
    std::string value;
    StorageManager::Local().get(GameSettings::SETTINGS_SECTION, GameSettings::SETTINGS_DATA, value);
    return value;
  }

  std::filesystem::path folder;
};

TEST_F(GameSettingsTest, FirstRunSavesTheDefaults) {
  auto device = Device();
  engine::Runtime::Scope scope(*device);
  GameSettings settings;
  EXPECT_FALSE(settings.LoadStoredSettings());
  EXPECT_EQ(Stored(), app::Settings().toJSON());
}

TEST_F(GameSettingsTest, ChangesSurviveARestart) {
  {
    // The block ends the first device before the second opens the same folder, so the values have
    // to come from disk.
    auto device = Device();
    engine::Runtime::Scope scope(*device);
    GameSettings settings;
    settings.LoadStoredSettings();
    settings.SettingsData().SetSounds(false);
    settings.SettingsData().SetTokenType(4);
    settings.SaveSettings();
  }
  auto device = Device();
  engine::Runtime::Scope scope(*device);
  GameSettings settings;
  // Taken before the load, so the checks also show that loading fills the same object and earlier
  // references stay good.
  const app::Settings& live = settings.SettingsData();
  EXPECT_TRUE(settings.LoadStoredSettings());
  EXPECT_FALSE(live.Sounds());
  EXPECT_EQ(live.TokenType(), 4);
  EXPECT_TRUE(live.Vibration());
}

TEST_F(GameSettingsTest, DamagedRecordGivesWayToTheDefaults) {
  auto device = Device();
  engine::Runtime::Scope scope(*device);
  ASSERT_EQ(StorageManager::Local().set("settings", "data", "{\"_sounds\": fal"), ReturnCode::OK);
  GameSettings settings;
  // Set away from the default first, so the load has to restore it, not merely leave it alone.
  settings.SettingsData().SetSounds(false);
  EXPECT_FALSE(settings.LoadStoredSettings());
  EXPECT_TRUE(settings.SettingsData().Sounds());
  EXPECT_EQ(Stored(), app::Settings().toJSON());
}

// The game killed at any moment of saving its settings, again and again: each start after it reads a
// whole record, the last one it had saved or the one it was saving.
TEST_F(GameSettingsTest, AKillWhileSavingLeavesTheLastSavedOrTheNextRecord) {
  const auto saveForever = [this](const testing_support::ReportStep& saved) {
    auto device = Device();
    engine::Runtime::Scope scope(*device);
    GameSettings settings;
    settings.LoadStoredSettings();
    // Continues from the stored theme, so the numbers go on rising across the rounds.
    for (std::int32_t theme = settings.SettingsData().ThemeID() + 1;; ++theme) {
      settings.SettingsData().SetThemeID(theme);
      // The text is tied to the theme, so a mix of two records shows: theme 27 gives 27 % 26 = 1
      // and 200 letters b.
      settings.SettingsData().SetLanguageDataURL("locale/" + std::string(200, static_cast<char>('a' + theme % 26)));
      settings.SaveSettings();
      saved(theme);
    }
  };
  for (std::uint64_t round = 1; round <= 12; ++round) {
    const auto killed = testing_support::RunAndKill(saveForever, std::chrono::milliseconds(40), round);
    ASSERT_TRUE(killed.reported && killed.killed) << "round " << round;

    auto device = Device();
    engine::Runtime::Scope scope(*device);
    GameSettings settings;
    ASSERT_TRUE(settings.LoadStoredSettings()) << "round " << round << ": the stored record is unreadable";
    const app::Settings& stored = settings.SettingsData();
    // killed.last is the last theme reported after its save. The kill may fall after the next save
    // but before its report, hence one more is allowed.
    EXPECT_GE(stored.ThemeID(), killed.last) << "round " << round << ": a confirmed save was lost";
    EXPECT_LE(stored.ThemeID(), killed.last + 1) << "round " << round;
    EXPECT_EQ(stored.LanguageDataURL(), "locale/" + std::string(200, static_cast<char>('a' + stored.ThemeID() % 26)))
        << "round " << round << ": the record is not one that was saved";
  }
}

}  // namespace
