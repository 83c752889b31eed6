/*
 * Calls the game's share service on a test device and records the share sheets the platform opens.
 * The constructor subscribes to the sheet's event, so a test reads in sheets what the user would
 * have been offered. A share without a screenshot name opens its sheet at once, while one with a
 * name waits first, and a second share during that wait changes the texts of the pending sheet.
 */
#include <gtest/gtest.h>

#include "platform/share/share_sheet.h"
#include "services/share/native_share.h"
#include "support/test_device.h"

namespace {

using Kestrune::Tumbleyard::NativeShare;

class NativeShareTest : public testing::Test {
 protected:
  NativeShareTest() {
    shown = device.runtime().Local<platform::share::ShareSheet>().shown.Subscribe(
        [this](const platform::share::SharedContent& content) { sheets.push_back(content); });
  }
  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
  std::vector<platform::share::SharedContent> sheets;
  // Declared last, so it is destroyed before the list its handler writes to and before the device.
  engine::Subscription shown;
};

TEST_F(NativeShareTest, OneObjectServesTheGame) {
  NativeShare& share = NativeShare::Instance();
  EXPECT_EQ(&NativeShare::Instance(), &share);
  EXPECT_EQ(device.runtime().FindObject("NativeShare"), &share.Owner());
}

TEST_F(NativeShareTest, ATextShareOpensTheSheetAtOnce) {
  // The empty last argument means no screenshot: the sheet is there without running the device,
  // has no stream address and leaves nothing in progress.
  NativeShare::Instance().Share("Play with me - https://get", "Tumbleyard", "Select sharing app", "");
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets[0].type, "text/html");
  EXPECT_EQ(sheets[0].text, "Play with me - https://get");
  EXPECT_EQ(sheets[0].subject, "Tumbleyard");
  EXPECT_EQ(sheets[0].chooserTitle, "Select sharing app");
  EXPECT_TRUE(sheets[0].streamAddress.empty());
  EXPECT_FALSE(NativeShare::Instance().IsProcessing());
}

TEST_F(NativeShareTest, ASecondShareDuringTheScreenshotWaitShowsItsTextsOnTheOneSheet) {
  NativeShare::Instance().Share("first", "s1", "c1", "screenshot.png");
  EXPECT_TRUE(NativeShare::Instance().IsProcessing());
  device.Step();
  // Comes during the wait of the first share, so it opens no sheet of its own but replaces the
  // texts.
  NativeShare::Instance().Share("second", "s2", "c2", "screenshot.png");
  device.Run(0.5);
  EXPECT_TRUE(sheets.empty());
  // Nothing was shown after 0.5 seconds; by 1.1 seconds after the second call the one sheet must
  // be open.
  device.Run(0.6);
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets[0].text, "second");
  EXPECT_EQ(sheets[0].chooserTitle, "c2");
  EXPECT_FALSE(NativeShare::Instance().IsProcessing());
}

}  // namespace
