/*
 * Shares texts and pictures through the sheet on a simulated device and checks what is shown and
 * copied, and when. Listeners receive the content through the shown signal, while the device's
 * manual clock and frames decide when a delayed sheet opens. A share without a usable picture
 * name, or without a screen, goes out as text alone.
 */
#include "platform/share/share_sheet.h"

#include <gtest/gtest.h>

#include "platform/support/client_device.h"

namespace {

using platform::share::SharedContent;
using platform::share::ShareSheet;

class ShareSheetTest : public testing::Test {
 protected:
  ShareSheet& sheet() { return device_.runtime().Local<ShareSheet>(); }
  void Listen() {
    // The subscription is kept in a member so that it lasts for the whole test. Being declared
    // last, it is destroyed before the list its callback writes to.
    subscription_ = sheet().shown.Subscribe([this](const SharedContent& content) { shown_.push_back(content); });
  }
  platform_tests::ClientDevice device_{true};
  std::vector<SharedContent> shown_;
  engine::Subscription subscription_;
};

TEST_F(ShareSheetTest, WithoutAScreenshotItShowsAndCopiesTheTextAtOnce) {
  Listen();
  sheet().Share({"Play with me - https://play.tumbleyard.test", "", "Select sharing app", ""});
  ASSERT_EQ(shown_.size(), 1U);
  EXPECT_EQ(shown_[0].type, "text/html");
  EXPECT_TRUE(shown_[0].streamAddress.empty());
  EXPECT_EQ(shown_[0].text, "Play with me - https://play.tumbleyard.test");
  EXPECT_EQ(shown_[0].chooserTitle, "Select sharing app");
  EXPECT_EQ(device_.display().clipboard, std::vector<std::string>{"Play with me - https://play.tumbleyard.test"});
  EXPECT_FALSE(sheet().Processing());
}

TEST_F(ShareSheetTest, AScreenshotIsTakenAtTheEndOfTheFrameAndTheSheetOpensASecondLater) {
  Listen();
  sheet().Share({"first", "subject", "title", "screenshot.png"});
  EXPECT_TRUE(sheet().Processing());
  // One frame is enough for the picture to be written, but the sheet is still to come.
  device_.Step();
  const auto picture = device_.dataFolder() / "screenshot.png";
  EXPECT_TRUE(std::filesystem::exists(picture));
  // A second share during the wait replaces the texts of the first, and does not queue another
  // sheet.
  sheet().Share({"second", "later subject", "later title", "screenshot.png"});
  device_.Run(0.9);
  EXPECT_TRUE(shown_.empty());
  // 0.9 s is 54 frames and 0.1 s is 6, so the sheet opens by the 60th frame after the picture.
  device_.Run(0.1);
  ASSERT_EQ(shown_.size(), 1U);
  EXPECT_EQ(shown_[0].type, "image/png");
  EXPECT_EQ(shown_[0].streamAddress, "file://" + picture.string());
  EXPECT_EQ(shown_[0].text, "second");
  EXPECT_EQ(shown_[0].subject, "later subject");
  EXPECT_EQ(device_.display().clipboard, std::vector<std::string>{"second"});
  EXPECT_FALSE(sheet().Processing());
  // Two more seconds would reveal a second sheet if the first share had left one pending.
  device_.Run(2);
  EXPECT_EQ(shown_.size(), 1U);
}

TEST_F(ShareSheetTest, AScreenshotNameCannotReachOutsideTheDataFolder) {
  Listen();
  for (const char* name : {"../escape.png", "/tmp/escape.png", "sub/escape.png", ".."}) {
    shown_.clear();
    sheet().Share({"text", "", "", name});
    // Longer than the one-second delay, so a sheet opened late for a picture would be counted as
    // well.
    device_.Run(1.1);
    ASSERT_EQ(shown_.size(), 1U) << name;
    EXPECT_EQ(shown_[0].type, "text/html") << name;
    EXPECT_TRUE(shown_[0].streamAddress.empty()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(device_.dataFolder().parent_path() / "escape.png"));
}

TEST(ShareSheetHeadlessTest, WithoutAScreenTheTextIsSharedAlone) {
  // Built without a display, so the same valid picture name that works above leads to a text share
  // here.
  platform_tests::ClientDevice device;
  auto& sheet = device.runtime().Local<ShareSheet>();
  std::vector<SharedContent> shown;
  const auto subscription = sheet.shown.Subscribe([&shown](const SharedContent& content) { shown.push_back(content); });
  sheet.Share({"text", "", "", "screenshot.png"});
  device.Run(1.1);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].type, "text/html");
}

}  // namespace
