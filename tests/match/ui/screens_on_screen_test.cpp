/*
 * Draws the overlays into an offscreen window and judges them by the colours of a few pixels. Each
 * test builds a screen on the fixture's canvas, lets Shoot run the animations out and take the
 * picture, then reads the bounds of the laid-out objects to find where to sample. Colours are
 * compared with thresholds or between two pictures, not with exact values, so small shifts in
 * shade do not fail a test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "match/support/screen_device.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "support/offscreen_window.h"

namespace {

using Kestrune::Tumbleyard::UI::ConnectingScreen;
using Kestrune::Tumbleyard::UI::MessageDialog;

constexpr glm::ivec2 kWindow{540, 960};

using testing_support::Rgb;

// The two overlays drawn in a real window over the yard, as a player sees them. Set
// TUMBLEYARD_SCREENSHOTS to a folder to keep the pictures.
class ScreensOnScreen : public match_testing::ScreenTest {
 protected:
  // The yard is stretched over the whole canvas by anchors from corner to corner with no extra
  // size. It is added before a test builds its screen, so that there is a picture for the overlay
  // to cover.
  ScreensOnScreen() : ScreenTest(nullptr, testing_support::OffscreenWindow("screens", kWindow)) {
    engine::GameObject& yard = runtime().CreateObject("yard", &canvas);
    yard.Rect().SetAnchors({0, 0}, {1, 1});
    yard.Rect().SetSizeDelta({0, 0});
    yard.AddComponent<engine::ui::Image>().SetSprite(runtime().Local<engine::Resources>().Sprite("art/ui/background"));
  }

  // One simulated second passes before the capture, so an opening animation started just before
  // the call is not caught halfway.
  engine::gfx::Bitmap Shoot(const std::string& name) {
    Run(1.0);
    engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(runtime());
    testing_support::KeepScreenshot(shot, name);
    return shot;
  }

  // Initialized before the constructor body runs, which already needs it as the yard's parent.
  engine::GameObject& canvas = MakeCanvas();
};

TEST_F(ScreensOnScreen, TheMessageDialogIsACreamCardWithARibbonAndTwoButtonsOverADimmedYard) {
  // The reference picture has to be taken before the dialog is built, since the dimming is
  // measured against it.
  const engine::gfx::Bitmap before = Shoot("yard");
  ASSERT_FALSE(before.Empty());
  auto& dialog = *Build("screens/message-dialog", canvas).GetComponent<MessageDialog>();
  dialog.SetDataAndShow("Leave?", nullptr, "Your stake stays in the pot.", "Leave", {}, "Stay", {}, true, false);
  const engine::gfx::Bitmap shot = Shoot("message-dialog");
  ASSERT_EQ(shot.width, kWindow.x);

  // Points are in canvas units, not window pixels: in a picture 540 pixels wide, the last pixel
  // column is 539.
  const Rgb dimmed = testing_support::CanvasPixel(shot, {540, 560});
  const Rgb bright = testing_support::CanvasPixel(before, {540, 560});
  // The sum of the three channels must fall below half: a point that adds up to 600 in the bare
  // yard has to come out under 300.
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (bright.r + bright.g + bright.b) / 2) << "the yard behind is dimmed";

  const engine::Rect2 card = dialog.Owner().Find("Panel")->Rect().WorldBounds();
  const Rgb cream = testing_support::CanvasPixel(shot, {card.min.x + 40, card.Center().y});
  EXPECT_GT(cream.r, 230);
  EXPECT_GT(cream.g, 220);
  EXPECT_GT(cream.b, 180);
  const engine::Rect2 red = dialog.Owner().Find("Panel/Buttons/Button")->Rect().WorldBounds();
  const Rgb leave = testing_support::CanvasPixel(shot, {red.min.x + 30, red.Center().y});
  EXPECT_GT(leave.r, leave.g + 80) << "the leave button is red";
}

TEST_F(ScreensOnScreen, LongTextsShrinkAndAreCutInsideTheirPlaces) {
  auto& dialog = *Build("screens/message-dialog", canvas).GetComponent<MessageDialog>();
  // Both messages use the same button labels, so a difference in the sampled places points to the
  // title or the body text.
  dialog.SetDataAndShow("Table", nullptr, "Join us.", "No", {}, "Yes", {}, true, false);
  const engine::gfx::Bitmap brief = Shoot("message-dialog-brief");
  dialog.Hide();
  Run(0.5);
  std::string story;
  // Forty repeats give a text of over two thousand characters, and its long unbroken word also
  // tests wrapping.
  for (int i = 0; i < 40; ++i) story += "WWWWWWWWWWWW_a_very_long_nickname_from_another_player invited you ";
  dialog.SetDataAndShow("AVeryLongTitleThatNoRibbonCouldHoldAtAnySize", nullptr, story, "No", {}, "Yes", {}, true,
                        false);
  const engine::gfx::Bitmap wordy = Shoot("message-dialog-long-texts");
  const engine::Rect2 buttons = dialog.Owner().Find("Panel/Buttons")->Rect().WorldBounds();
  const engine::Rect2 ribbon = dialog.Owner().Find("Panel/Ribbon")->Rect().WorldBounds();
  int differing = 0;
  // The samples run in steps of 4 from 60 units left of the ribbon to 60 right of it, at three
  // heights: two across the button row and one 10 units outside the ribbon's edge. Spilled text
  // would change some of these pixels between the two pictures.
  for (float x = ribbon.min.x - 60; x < ribbon.Max().x + 60; x += 4) {
    for (float y : {buttons.min.y + 8, buttons.Center().y, ribbon.min.y - 10}) {
      const Rgb a = testing_support::CanvasPixel(brief, {x, y});
      const Rgb b = testing_support::CanvasPixel(wordy, {x, y});
      differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0) << "no text spills over the buttons or out of the ribbon";
}

TEST_F(ScreensOnScreen, TheConnectingOverlayIsADarkPillWithARollingDieAndItsLine) {
  auto& overlay = *Build("screens/connecting", canvas).GetComponent<ConnectingScreen>();
  overlay.Show("Finding players for your table");
  const engine::gfx::Bitmap shot = Shoot("connecting");
  ASSERT_FALSE(shot.Empty());
  // The bounds are read after Shoot has run frames, so they reflect the size the box took for this
  // line.
  const engine::Rect2 box = overlay.Owner().Find("Panel")->Rect().WorldBounds();
  const engine::Rect2 line = overlay.Owner().Find("Panel/Message")->Rect().WorldBounds();
  EXPECT_LE(line.Max().y, box.Max().y) << "the box holds the whole line";
  const Rgb pill = testing_support::CanvasPixel(shot, {box.min.x + 30, box.Center().y});
  EXPECT_LT(pill.r + pill.g + pill.b, 200) << "a dark pill";
}

}  // namespace
