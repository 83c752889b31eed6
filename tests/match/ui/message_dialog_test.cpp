/*
 * Drives one dialog through showing, button clicks, the back key and the queue of waiting
 * messages. The callbacks append labels such as "Quit:green" to a shared list, so one comparison
 * checks which answers ran, how often and in what order. Closing takes simulated time: a click
 * runs its callback at once, but the dialog counts as shown until its animation has rewound, and
 * the next queued message appears only then. Tests therefore call Settle between closing one
 * message and looking at what follows.
 */
#include "match/ui/message_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "match/support/screen_device.h"
#include "match/ui/back_button_handler.h"

namespace {

using Kestrune::Tumbleyard::UI::Action;
using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::MessageData;
using Kestrune::Tumbleyard::UI::MessageDialog;

class MessageDialogTest : public match_testing::ScreenTest {
 protected:
  // GoogleTest constructs a new fixture for each test, so each starts with a newly built dialog;
  // the initializer runs after the ScreenTest base, which supplies Build and MakeCanvas.
  MessageDialog& dialog = *Build("screens/message-dialog", MakeCanvas()).GetComponent<MessageDialog>();
  std::vector<std::string> calls;

  // The callback keeps its own copy of the label but only a pointer to the fixture, so it can
  // outlive the call that made it but must not run after the fixture is gone.
  Action Record(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // The values are given by position and must follow the field order of MessageData.
  // Message("Quit", "QUIT", "RETRY") carries the text "Text of Quit" and the labels "Quit:red" and
  // "Quit:green".
  MessageData Message(std::string title, std::string red, std::string green, bool lobbyOnly = false) {
    return {title, nullptr,  "Text of " + title, red, Record(title + ":red"), green, Record(title + ":green"),
            true,  lobbyOnly};
  }
  bool Visible(std::string_view button) const { return dialog.Owner().Find(button)->ActiveSelf(); }
  // Lets the closing animation rewind.
  void Settle() { Run(0.5); }
};

TEST_F(MessageDialogTest, ShowsTheTextsAndOnlyTheButtonsThatHaveOne) {
  dialog.SetDataAndShow("Leave?", nullptr, "Your stake stays in the pot.", "Leave", {}, "Stay", {}, true, false);
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(dialog.Title(), "Leave?");
  EXPECT_EQ(dialog.Message(), "Your stake stays in the pot.");
  EXPECT_EQ(dialog.RedButtonText(), "Leave");
  EXPECT_EQ(dialog.GreenButtonText(), "Stay");
  EXPECT_TRUE(Visible("Panel/Buttons/Button"));
  EXPECT_EQ(dialog.Icon(), nullptr);

  dialog.Hide();
  Settle();
  dialog.SetDataAndShow(Message("Error", "OK", ""));
  ASSERT_TRUE(dialog.IsShown());
  // Buttons are told apart by their place among the children: index 0 is red, index 1 is green.
  const auto buttons = dialog.Owner().Find("Panel/Buttons")->Children();
  ASSERT_EQ(buttons.size(), 2U);
  EXPECT_TRUE(buttons[0]->ActiveSelf());
  EXPECT_FALSE(buttons[1]->ActiveSelf()) << "an empty text leaves the green button off";
}

TEST_F(MessageDialogTest, AnIconIsShownOnlyWhileTheMessageHasOne) {
  auto coin = runtime().Local<engine::Resources>().Sprite("art/ui/coin");
  ASSERT_NE(coin, nullptr);
  dialog.SetDataAndShow("Gift", coin, "100 coins", "OK", {}, "", {}, true, false);
  EXPECT_TRUE(Visible("Panel/Icon"));
  EXPECT_EQ(dialog.Icon(), coin);
  dialog.SetIcon(nullptr);
  EXPECT_FALSE(Visible("Panel/Icon"));
}

TEST_F(MessageDialogTest, AButtonClosesTheDialogThenRunsItsCallback) {
  dialog.SetDataAndShow(Message("Quit", "QUIT", "RETRY"));
  dialog.OnGreenButtonClicked();
  // No time has run since the click, so the callback must have been called inside it, while the
  // dialog is still closing.
  EXPECT_EQ(calls, std::vector<std::string>{"Quit:green"});
  EXPECT_TRUE(BackButtonHandler::WidgetList().empty());
  Settle();
  EXPECT_FALSE(dialog.IsShown());
}

// One answer is accepted per showing. A repeated green click, a red click, the back key and a
// click 0.1 s into the animation must leave the single "Retry:green" entry alone.
TEST_F(MessageDialogTest, TapsWhileTheDialogClosesDoNotAnswerTheMessageAgain) {
  dialog.SetDataAndShow(Message("Retry", "QUIT", "RETRY"));
  dialog.OnGreenButtonClicked();
  dialog.OnGreenButtonClicked();
  dialog.OnRedButtonClicked();
  EXPECT_FALSE(BackButtonHandler::ProcessBackKey()) << "the dialog already left the back-key list";
  Run(0.1);
  dialog.OnGreenButtonClicked();
  Settle();
  EXPECT_EQ(calls, std::vector<std::string>{"Retry:green"});
}

TEST_F(MessageDialogTest, TheBackKeyPicksAButtonByWhichAreShown) {
  struct Case {
    std::string red, green;
    bool redDefault;
    std::string expected;  // empty: the dialog stays and nothing runs
  };
  // The default flag matters only when both buttons are shown. With a single button that one is
  // taken, so an empty red text with red as default still gives "M:green". With none, the key is
  // consumed but the dialog stays up.
  const std::vector<Case> cases = {
      {"Leave", "Stay", true, "M:red"},
      {"Leave", "Stay", false, "M:green"},
      {"", "Stay", true, "M:green"},
      {"OK", "", false, "M:red"},
      {"", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.red + "/" + c.green + (c.redDefault ? " red default" : " green default"));
    // The dialog and the list serve all the cases, so answers of the previous case have to be
    // dropped first.
    calls.clear();
    MessageData message = Message("M", c.red, c.green);
    message.RedButtonDefault = c.redDefault;
    dialog.SetDataAndShow(std::move(message));
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_TRUE(BackButtonHandler::ProcessBackKey());
    Settle();
    if (c.expected.empty()) {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(dialog.IsShown());
      // No button can close this one. Left up, it would make a following case queue its message
      // instead of showing it.
      dialog.Hide();
      Settle();
    } else {
      EXPECT_EQ(calls, std::vector<std::string>{c.expected});
      EXPECT_FALSE(dialog.IsShown());
    }
  }
}

TEST_F(MessageDialogTest, AMessageRaisedWhileAnotherIsShownFollowsOnceTheFirstHasClosed) {
  dialog.SetDataAndShow(Message("First", "OK", ""));
  dialog.SetDataAndShow(Message("Second", "OK", ""));
  EXPECT_EQ(dialog.Title(), "First");
  ASSERT_EQ(dialog.PendingMessages().size(), 1U);

  dialog.OnRedButtonClicked();
  // Raised during the closing animation, this message joins the queue behind "Second" and neither
  // replaces the title on its way out nor overtakes the one already waiting.
  dialog.SetDataAndShow(Message("Third", "OK", ""));
  EXPECT_EQ(dialog.Title(), "First") << "still closing";
  Settle();
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(dialog.Title(), "Second");
  dialog.OnRedButtonClicked();
  Settle();
  EXPECT_EQ(dialog.Title(), "Third");
  dialog.OnRedButtonClicked();
  Settle();
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"First:red", "Second:red", "Third:red"}));
}

TEST_F(MessageDialogTest, LobbyOnlyMessagesWaitForTheLobbyInTheirOrder) {
  shell.inLobby = false;
  dialog.SetDataAndShow(Message("Gift", "OK", "", true));
  EXPECT_FALSE(dialog.IsShown()) << "a lobby-only message waits during a match";
  dialog.SetDataAndShow(Message("Friend", "OK", "", true));
  // The ordinary message passes the two lobby-only ones queued before it, and closing it does not
  // release them because the match is still on.
  dialog.SetDataAndShow(Message("Network", "OK", ""));
  EXPECT_EQ(dialog.Title(), "Network") << "an ordinary one is shown at once";
  dialog.OnRedButtonClicked();
  Settle();
  EXPECT_FALSE(dialog.IsShown()) << "the waiting ones stay queued in the match";
  ASSERT_EQ(dialog.PendingMessages().size(), 2U);
  EXPECT_TRUE(dialog.PendingMessages()[1].ForLobbyOnly);

  shell.inLobby = true;
  // Changing the flag in the test shell shows nothing by itself; this call takes "Gift" off the
  // queue. "Friend" later needs no such call, since closing "Gift" brings it up.
  dialog.ShowPendinMessages();
  EXPECT_EQ(dialog.Title(), "Gift");
  dialog.ShowPendinMessages();
  EXPECT_EQ(dialog.Title(), "Gift") << "nothing while the dialog is shown";
  dialog.OnRedButtonClicked();
  Settle();
  EXPECT_EQ(dialog.Title(), "Friend");
  EXPECT_TRUE(dialog.PendingMessages().empty());
}

}  // namespace
