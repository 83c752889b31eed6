/*
 * Writes small configuration files and checks the gem prices the loader takes from them: defaults,
 * the merge of a platform override, and refusal of malformed lists. Each test gets its own folder,
 * in which the file is absent until Write is called.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "server/economy/economy_settings.h"

namespace {

using server::economy::LoadEconomySettings;

class EconomySettingsTest : public testing::Test {
 protected:
  EconomySettingsTest() { std::filesystem::create_directories(folder_); }
  ~EconomySettingsTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path Write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it. Each call replaces the earlier content.
    std::ofstream(file_) << text;
    return file_;
  }
  // Initialised before the constructor's body creates the folder, and declared before file_, which
  // is built from it.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("economy-settings-" + std::to_string(::getpid()));
  std::filesystem::path file_ = folder_ / "config.json";
};

TEST_F(EconomySettingsTest, PricesComeFromTheConfigurationOrTheDefaults) {
  // Nothing has been written yet, so a missing file gives the defaults and no error.
  const auto absent = LoadEconomySettings(file_);
  EXPECT_EQ(absent.powerUpGems, (std::vector<std::int64_t>{2, 5, 7, 12, 20}));
  EXPECT_EQ(absent.undoGems, (std::vector<std::int64_t>{5, 10, 25, 50, 100}));

  const auto read = LoadEconomySettings(Write(R"({"gameOptions": {"diePowerUpGems": [1, 3], "betsQuick": [50]}})"));
  EXPECT_EQ(read.powerUpGems, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(read.undoGems, absent.undoGems);
}

// The game appends the override's lists to its own, so the server must price from the same list.
TEST_F(EconomySettingsTest, ThePlatformOverrideIsMergedAsTheGameMergesIt) {
  // The override is a JSON string inside the JSON, hence the escaped quotes. Its list is appended,
  // not substituted: [1, 3] and [9] give [1, 3, 9].
  const auto read = LoadEconomySettings(Write(
      R"({"gameOptions": {"diePowerUpGems": [1, 3]}, "androidOverride": "{\"gameOptions\": {\"diePowerUpGems\": [9]}}"})"));
  EXPECT_EQ(read.powerUpGems, (std::vector<std::int64_t>{1, 3, 9}));
}

TEST_F(EconomySettingsTest, AWrongListIsRefusedWithTheFileNamed) {
  // An empty list, a bare number, a negative price, broken JSON, and an override that is a list
  // instead of an object.
  for (const char* text :
       {R"({"gameOptions": {"dieUnrollGems": []}})", R"({"gameOptions": {"dieUnrollGems": 5}})",
        R"({"gameOptions": {"dieUnrollGems": [5, -1]}})", "{not json", R"({"androidOverride": "[1]"})"}) {
    SCOPED_TRACE(text);
    try {
      LoadEconomySettings(Write(text));
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("config.json"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
