/*
 * Checks the protocol that screens share, using ProbeScreen as a small concrete screen with
 * animations of 0.2 s. Show activates the parts and adds an entry to the back-key list. Hide
 * removes an entry at once but leaves the screen shown until the closing animation ends. Time is
 * simulated, so the amounts given to Run decide which phase an expectation sees.
 */
#include "match/ui/screen.h"

#include <gtest/gtest.h>

#include "match/support/screen_device.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/probe_screen.h"

namespace {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using match_testing::ProbeScreen;

class ScreenProtocolTest : public match_testing::ScreenTest {
 protected:
  ProbeScreen& screen = ProbeScreen::Make(MakeCanvas());

  // Counts entries rather than testing for presence, because the list can hold the same screen
  // more than once.
  int Entries() const {
    int count = 0;
    for (const auto& widget : BackButtonHandler::WidgetList()) count += widget.Get() == &screen ? 1 : 0;
    return count;
  }
};

TEST_F(ScreenProtocolTest, ShowsPanelAndBlockerAndStaysShownUntilTheClosingAnimationHasRewound) {
  screen.Show();
  EXPECT_TRUE(screen.IsShown());
  EXPECT_TRUE(screen.Owner().Find("blocker")->ActiveSelf());
  EXPECT_EQ(Entries(), 1);
  Run(0.5);

  screen.Hide();
  EXPECT_EQ(Entries(), 0) << "the screen leaves the back-key list at once";
  EXPECT_TRUE(screen.IsShown());
  Run(0.1);
  EXPECT_TRUE(screen.IsShown()) << "halfway through the closing animation";
  // Together with the 0.1 s before it this makes 0.3 s, past the end of the 0.2 s animation.
  Run(0.2);
  EXPECT_FALSE(screen.IsShown());
  EXPECT_FALSE(screen.Owner().Find("blocker")->ActiveSelf());
  EXPECT_EQ(screen.Owner().Find("panel")->Rect().LocalScale().x, 0.5f) << "closed in its start state";
}

TEST_F(ScreenProtocolTest, ReportsTheVisitAndTheWholeSecondsSpent) {
  Run(1.0);
  screen.Show();
  EXPECT_NEAR(screen.StartShowTime(), 1.0, 0.02);
  Run(2.9);
  screen.Hide();
  const auto records = Analytics();
  // Each report leaves two records, one with a name and parameters and one with a joined id: two
  // for the visit, two for the time.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0]["name"], "screen-visited");
  EXPECT_EQ(records[0]["parameters"], (nlohmann::json{{"screen", "probe"}}));
  EXPECT_EQ(records[1]["id"], "screen-visited:probe");
  EXPECT_FALSE(records[1].contains("value"));
  EXPECT_EQ(records[2]["name"], "screen-time");
  // About 2.9 s passed between Show and Hide; the fraction is dropped, not rounded, which gives 2.
  EXPECT_EQ(records[2]["parameters"], (nlohmann::json{{"screen", "probe"}, {"time-spent", 2}}));
  EXPECT_EQ(records[3]["id"], "screen-time:probe");
  EXPECT_EQ(records[3]["value"], 2.0);
}

TEST_F(ScreenProtocolTest, ShowingTwicePushesTwiceAndOneHideTakesOneEntry) {
  screen.Show();
  screen.Show();
  EXPECT_EQ(Entries(), 2);
  screen.Hide();
  EXPECT_EQ(Entries(), 1);
}

TEST_F(ScreenProtocolTest, AShowDuringTheClosingAnimationKeepsTheScreenUp) {
  screen.Show();
  Run(0.5);
  screen.Hide();
  Run(0.1);
  EXPECT_TRUE(screen.IsHiding()) << "still shown, but on its way out";
  screen.Show();
  EXPECT_FALSE(screen.IsHiding());
  Run(0.5);
  EXPECT_TRUE(screen.IsShown());
  // The interrupted closing must not leave the panel at its start scale of 0.5.
  EXPECT_EQ(screen.Owner().Find("panel")->Rect().LocalScale().x, 1.0f);
}

TEST_F(ScreenProtocolTest, APanelWithoutAnimationGoesOffAtOnce) {
  ProbeScreen& still = ProbeScreen::Make(MakeCanvas(), false);
  still.Show();
  still.Hide();
  EXPECT_FALSE(still.IsShown());
  EXPECT_FALSE(still.Owner().Find("blocker")->ActiveSelf());
}

}  // namespace
