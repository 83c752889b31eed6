/*
 * Opens the social dialogs on a test device, taps their buttons by position and records what the
 * callbacks receive. Only one dialog is shown at a time, and opening another answers the one
 * before it.
 */
#include "platform/social/social_dialog_screens.h"

#include <gtest/gtest.h>

#include "engine/register_types.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "support/test_device.h"

namespace {

using platform::social::SocialDialogScreens;

class SocialDialogScreensTest : public ::testing::Test {
 protected:
  SocialDialogScreensTest() { engine::RegisterEngineTypes(device.runtime().Types()); }

  // Looks the buttons up in the dialog shown at that moment, so it needs one to be open; at()
  // throws if the index is out of range. In these dialogs 0 cancels and 1 accepts.
  engine::ui::Button& ButtonAt(std::size_t index) {
    return *dialogs.Shown()->Find("Card/Buttons")->GetComponentsInChildren<engine::ui::Button>().at(index);
  }
  void Tap(std::size_t index) { ButtonAt(index).OnClick().Invoke(ButtonAt(index).Owner()); }

  testing_support::TestDevice device;
  // Declared between the device and the dialogs, so the runtime's scope is already active when the
  // dialogs are built and ends after they are destroyed.
  engine::Runtime::Scope scope{device.runtime()};
  SocialDialogScreens dialogs{device.runtime()};
};

TEST_F(SocialDialogScreensTest, SignInAnswersWithTheNameOnceItIsGiven) {
  std::vector<std::optional<std::string>> answers;
  dialogs.AskName([&](std::optional<std::string> name) { answers.push_back(std::move(name)); });
  ASSERT_NE(dialogs.Shown(), nullptr);
  Tap(1);  // no name yet: the dialog stays
  EXPECT_TRUE(answers.empty());
  dialogs.Shown()->Find("Card/Field")->GetComponent<engine::ui::TextField>()->SetText("Ada");
  Tap(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::string("Ada")}));
  // The answer comes at the tap itself, while the dialog is checked to be gone after the next
  // frame.
  device.Step();
  EXPECT_EQ(dialogs.Shown(), nullptr);
}

TEST_F(SocialDialogScreensTest, CancelAndAnotherDialogEachAnswerNothing) {
  std::vector<std::optional<std::string>> names;
  std::vector<bool> shares;
  dialogs.AskName([&](std::optional<std::string> name) { names.push_back(std::move(name)); });
  dialogs.ConfirmShare({}, [&](bool posted) { shares.push_back(posted); });
  // No button was tapped: opening the share dialog is what answered the name dialog with nothing.
  EXPECT_EQ(names, (std::vector<std::optional<std::string>>{std::nullopt}));
  Tap(0);
  EXPECT_EQ(shares, std::vector<bool>{false});
  // The outer optional tells whether the callback ran at all, the inner one whether people were
  // chosen or the dialog was cancelled.
  std::optional<std::optional<std::vector<std::string>>> invited;
  dialogs.ChooseRecipients({}, {{"u1", "Bob"}, {"u2", "Cy"}},
                           [&](std::optional<std::vector<std::string>> ids) { invited = std::move(ids); });
  Tap(1);
  ASSERT_TRUE(invited.has_value());
  // Nobody was ticked by the test, so both candidates start out selected.
  EXPECT_EQ(*invited, (std::vector<std::string>{"u1", "u2"}));
}

}  // namespace
