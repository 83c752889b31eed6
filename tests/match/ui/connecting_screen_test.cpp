#include "match/ui/connecting_screen.h"

#include <gtest/gtest.h>

#include "match/support/screen_device.h"
#include "match/ui/back_button_handler.h"

namespace {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::ConnectingScreen;

class ConnectingScreenTest : public match_testing::ScreenTest {
 protected:
  ConnectingScreen& overlay = *Build("screens/connecting", MakeCanvas()).GetComponent<ConnectingScreen>();

  engine::GameObject& Line() const { return *overlay.Owner().Find("Panel/Message"); }
  float PanelHeight() const { return overlay.Owner().Find("Panel")->Rect().SizeDelta().y; }
};

TEST_F(ConnectingScreenTest, TheMessageLineShowsOnlyWithAMessage) {
  EXPECT_FALSE(Line().ActiveSelf());
  overlay.Show("");
  EXPECT_TRUE(overlay.IsShown());
  EXPECT_FALSE(Line().ActiveSelf());
  const float bare = PanelHeight();
  overlay.Hide();
  Run(0.5);

  overlay.Show("Looking for players near you");
  EXPECT_TRUE(Line().ActiveSelf());
  EXPECT_EQ(overlay.Message(), "Looking for players near you");
  EXPECT_GT(PanelHeight(), bare) << "the box grows to the text at once";
  overlay.Hide();
  EXPECT_EQ(overlay.Message(), "");
  EXPECT_FALSE(Line().ActiveSelf());
  Run(0.5);
  EXPECT_FALSE(overlay.IsShown());
}

TEST_F(ConnectingScreenTest, TheBackKeyPlaysCloseAndLeavesTheOverlayUp) {
  overlay.Show();
  EXPECT_TRUE(BackButtonHandler::ProcessBackKey());
  Run(0.5);
  EXPECT_TRUE(overlay.IsShown());
  EXPECT_EQ(shell.sounds.size(), 1U);
}

TEST_F(ConnectingScreenTest, AShowDuringTheClosingAnimationEndsShownAndAHideAfterItCloses) {
  overlay.Show();
  Run(0.5);
  overlay.Hide();
  Run(0.05);
  overlay.Show();
  Run(0.5);
  EXPECT_TRUE(overlay.IsShown());
  EXPECT_TRUE(overlay.Owner().Find("Blocker")->ActiveSelf());

  overlay.Show();  // while opening
  overlay.Hide();
  Run(0.5);
  EXPECT_FALSE(overlay.IsShown());
  EXPECT_FALSE(overlay.Owner().Find("Blocker")->ActiveSelf());
  EXPECT_TRUE(Analytics().empty()) << "the overlay reports nothing";
}

// Shown again after a hide, the overlay is no longer closing: read as closing, it was shown a second
// time by the callers that bring back a closing screen, and the one hide that followed left it on the
// back stack, gone from sight but taking the back key.
TEST_F(ConnectingScreenTest, ShownAgainAfterAHideItIsNoLongerClosing) {
  overlay.Show();
  overlay.Hide();
  EXPECT_TRUE(overlay.IsHiding());
  Run(0.5);
  overlay.Show();
  Run(0.5);
  EXPECT_TRUE(overlay.IsShown());
  EXPECT_FALSE(overlay.IsHiding());
}

}  // namespace
