#include "app/languages/languages.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"
#include "toolbox/downloads/download_manager.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::VoxLocalization;

class RecordingShell : public app::LanguageShell {
 public:
  void SetLanguageProgress(double fraction) override { progress.push_back(fraction); }
  void HideConnectingOverlay() override { ++overlayHides; }
  void ShowNetworkError(std::string_view key) override { errors.emplace_back(key); }

  std::vector<double> progress;
  int overlayHides = 0;
  std::vector<std::string> errors;
};

class LanguagesTest : public testing::Test {
 protected:
  LanguagesTest() {
    engine::Runtime::Scope scope(device.runtime());
    device.runtime().CreateObject("Localization").AddComponent<VoxLocalization>();
    Kestrune::ToolBox::Common::Utilities::DownloadManager::Instance();
  }

  // An empty result means the callback did not come within 600 frames. It equals neither true nor
  // false, so a comparison with either fails instead of passing for a refused download.
  std::optional<bool> Download(const std::string& url, const std::string& code, bool updateLoading) {
    std::optional<bool> result;
    {
      engine::Runtime::Scope scope(device.runtime());
      languages._downloadAndSetLanguage(url, code, updateLoading, [&result](bool ok) { result = ok; });
    }
    for (int frame = 0; frame < 600 && !result; ++frame) device.Step();
    return result;
  }

  // Order matters: the device is built from the world and the languages from the shell, so each
  // must come after what it is given.
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  RecordingShell shell;
  app::Languages languages{shell};
};

TEST_F(LanguagesTest, DownloadedFileBecomesTheCurrentLanguage) {
  EXPECT_EQ(Download("https://content.tumbleyard.test/locale/en-US.lang", "en-US", true), true);
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_EQ(VoxLocalization::CurrentLanguage(), Language::English);
  EXPECT_EQ(VoxLocalization::GetValueOf("settings", true), "Settings");
  // While the game starts, the loading bar shows the download and nothing else is touched.
  EXPECT_FALSE(shell.progress.empty());
  EXPECT_EQ(shell.overlayHides, 0);
  EXPECT_TRUE(shell.errors.empty());
}

TEST_F(LanguagesTest, FailedDownloadReportsOnlyOutsideStartUp) {
  const std::string missing = "https://content.tumbleyard.test/locale/xx-XX.lang";
  EXPECT_EQ(Download(missing, "xx-XX", true), false);
  EXPECT_TRUE(shell.errors.empty());
  EXPECT_EQ(Download(missing, "xx-XX", false), false);
  // The shell is shared by both calls, so one hide and one error in total mean that the start-up
  // call added neither.
  EXPECT_EQ(shell.overlayHides, 1);
  EXPECT_EQ(shell.errors, std::vector<std::string>{"languge_download_error"});
}

TEST(LanguageFile, RepeatedKeysKeepTheFirstTextAndBrokenFilesAreRefused) {
  const auto items = app::Languages::GetValuesFromDownloadedData(
      R"(<resources><string name="ok">OK</string><!-- note --><string name="ok">Fine</string>)"
      R"(<string name="no">No</string></resources>)");
  ASSERT_TRUE(items.has_value());
  // Three entries go in and two come out: the second "ok", with the text "Fine", is dropped, and
  // "no" follows at index 1.
  ASSERT_EQ(items->size(), 2U);
  EXPECT_EQ((*items)[0], (std::pair<std::string, std::string>{"ok", "OK"}));
  EXPECT_EQ((*items)[1].first, "no");
  // A file cut off inside a tag gives no value at all, not an empty list.
  EXPECT_FALSE(app::Languages::GetValuesFromDownloadedData("<resources><string name=").has_value());
}

TEST(LanguageFile, CodesMapToTheLastLocaleTheyContain) {
  EXPECT_EQ(app::Languages::mapLocaleToLanguage("pt-BR"), Language::Portuguese);
  EXPECT_EQ(app::Languages::mapLocaleToLanguage("en-US"), Language::English);
  // An unknown code falls back to English, so the en-US case alone could not tell a match from the
  // fallback.
  EXPECT_EQ(app::Languages::mapLocaleToLanguage("zz"), Language::English);
}

}  // namespace
