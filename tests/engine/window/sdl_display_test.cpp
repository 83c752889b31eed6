/*
 * Opens real displays on SDL's offscreen driver and checks them through their screenshots, their
 * events and SDL's own state. Most tests build a draw list of coloured or textured quads, present
 * it and compare single pixels of the screenshot. Others push SDL events and poll them back, or
 * change the window behind the display's back through its window id. Each fixture test opens its
 * own display, while the last two tests call Open themselves to cover a failure and two displays
 * at once.
 */
#include "engine/window/sdl_display.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace engine::window {
namespace {

using gfx::Bitmap;
using gfx::BitmapRef;
using gfx::Color;

constexpr glm::ivec2 kSize{90, 160};

struct Rgba {
  int r, g, b, a;
};

// Four bytes a pixel in the order red, green, blue, alpha. Nothing checks the range, so x and y
// must lie inside the shot.
Rgba PixelAt(const Bitmap& shot, int x, int y) {
  const std::uint8_t* p = shot.Row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Compares colour only and leaves alpha out; the tolerance takes up rounding in blending and in
// colour conversion.
void ExpectColour(const Bitmap& shot, int x, int y, Rgba expected, int tolerance = 3) {
  const Rgba actual = PixelAt(shot, x, y);
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "at " << x << "," << y;
}

// Two triangles that share the diagonal from top left to bottom right. Texture coordinates run
// from 0 to 1 across the quad, and without a texture the vertex colour alone fills it. No clip is
// set.
gfx::DrawCommand Quad(glm::vec2 min, glm::vec2 max, Color color, BitmapRef texture = {}) {
  const gfx::Vertex topLeft{min, color, {0, 0}};
  const gfx::Vertex topRight{{max.x, min.y}, color, {1, 0}};
  const gfx::Vertex bottomLeft{{min.x, max.y}, color, {0, 1}};
  const gfx::Vertex bottomRight{max, color, {1, 1}};
  return {std::move(texture), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}, std::nullopt};
}

// Left texel red, right texel blue, both opaque.
BitmapRef RedBlue() {
  auto bitmap = std::make_shared<Bitmap>(2, 1);
  bitmap->pixels = {255, 0, 0, 255, 0, 0, 255, 255};
  return bitmap;
}

class SdlDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before Open, because SDL picks its driver when video starts. The offscreen one
    // needs no screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    display_ = SdlDisplay::Open({"test", nullptr, kSize}, error);
    ASSERT_TRUE(display_) << error;
  }

  Bitmap Show(const gfx::DrawList& list) {
    display_->Present(list);
    return display_->Screenshot();
  }

  // Takes everything that is pending and keeps only the window changes, in order; other input
  // polled here is lost to the test.
  std::vector<WindowChange> PollWindowChanges() {
    std::vector<InputEvent> events;
    display_->PollEvents(events);
    std::vector<WindowChange> changes;
    for (const auto& event : events) {
      if (const auto* change = std::get_if<WindowEvent>(&event)) changes.push_back(change->change);
    }
    return changes;
  }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on failure.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  std::unique_ptr<SdlDisplay> display_;
};

TEST_F(SdlDisplayTest, OpensAtTheRequestedSizeAndVisible) {
  EXPECT_EQ(display_->PixelSize(), kSize);
  EXPECT_TRUE(display_->Visible());
  EXPECT_TRUE(display_->Screenshot().Empty()) << "nothing shown yet";
  EXPECT_FALSE(display_->VsyncEnabled()) << "an offscreen present never waits, so the caller must cap";
}

TEST_F(SdlDisplayTest, ScreenshotShowsBackgroundColouredQuadAndTexture) {
  gfx::DrawList list;
  list.background = Color::FromBytes(10, 20, 30);
  list.commands.push_back(Quad({0, 0}, {45, 40}, Color::FromBytes(0, 200, 0)));
  // Two texels stretched over 80 pixels have their centres at x 20 and 60. The samples at 5 and 75
  // lie outside these, where no blending between red and blue reaches.
  list.commands.push_back(Quad({0, 80}, {80, 120}, Color::White(), RedBlue()));
  // Red works out as 255 * 128/255 + 10 * 127/255, about 133; green and blue follow in the same
  // way from 20 and 30.
  list.commands.push_back(Quad({45, 0}, {90, 40}, Color::FromBytes(255, 255, 255, 128)));

  const Bitmap shot = Show(list);
  ASSERT_EQ(shot.width, kSize.x);
  ASSERT_EQ(shot.height, kSize.y);
  ExpectColour(shot, 20, 20, {0, 200, 0, 255});
  ExpectColour(shot, 20, 60, {10, 20, 30, 255});
  ExpectColour(shot, 5, 100, {255, 0, 0, 255});
  ExpectColour(shot, 75, 100, {0, 0, 255, 255});
  ExpectColour(shot, 85, 100, {10, 20, 30, 255});
  // Straight alpha: half white over the background.
  ExpectColour(shot, 70, 20, {133, 138, 143, 255});
  // Blending a half-transparent quad must not make the frame itself transparent.
  EXPECT_EQ(PixelAt(shot, 70, 20).a, 255);
}

// Once uploaded, a bitmap's pixels are let go; its texture still draws it, frame after frame.
TEST_F(SdlDisplayTest, ABitmapDrawsFromItsTextureAfterItsPixelsAreGone) {
  const BitmapRef picture = RedBlue();
  gfx::DrawList list;
  list.background = Color::FromBytes(0, 0, 0);
  list.commands.push_back(Quad({0, 0}, {90, 160}, Color::White(), picture));
  ExpectColour(Show(list), 5, 80, {255, 0, 0, 255});
  // The bitmap object stays alive with its size; only its pixel data is gone after the first
  // frame.
  EXPECT_FALSE(picture->HasPixels());
  EXPECT_EQ(picture->width, 2);

  list.background = Color::FromBytes(0, 255, 0);
  // There are no pixels left to upload now, so both colours can only come from the texture kept
  // from the first frame.
  const Bitmap again = Show(list);
  ExpectColour(again, 5, 80, {255, 0, 0, 255});
  ExpectColour(again, 85, 80, {0, 0, 255, 255});
}

TEST_F(SdlDisplayTest, VertexColourTintsTheTexture) {
  gfx::DrawList list;
  list.background = Color::FromBytes(0, 0, 0);
  // Vertex colour and texel are multiplied: red 0.5 * 255 is about 128, and the texel's zero green
  // and blue stay zero.
  list.commands.push_back(Quad({0, 0}, {90, 160}, Color{0.5f, 1, 1, 1}, RedBlue()));
  const Bitmap shot = Show(list);
  ExpectColour(shot, 5, 80, {128, 0, 0, 255});
}

// The effects see what the commands below the overlay drew, and what they hand back is shown with the
// overlay on top, untouched; an effect whose image does not fit the window leaves the frame as drawn.
TEST_F(SdlDisplayTest, ImageEffectsReworkTheFrameBelowTheOverlay) {
  gfx::DrawList list;
  list.background = Color::FromBytes(0, 0, 0);
  list.commands.push_back(Quad({0, 0}, {90, 80}, Color::FromBytes(200, 40, 0)));
  list.commands.push_back(Quad({0, 120}, {90, 160}, Color::FromBytes(0, 0, 250)));
  // Commands from this index on belong to the overlay, so only the first quad passes through the
  // effects.
  list.overlayFrom = 1;
  Rgba seen{};
  // Notes a pixel of what it was given, then swaps red and green in every pixel, so (200, 40, 0)
  // comes back as (40, 200, 0).
  list.imageEffects = [&seen](Bitmap image) {
    seen = PixelAt(image, 45, 40);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 1]);
    return image;
  };
  Bitmap shot = Show(list);
  EXPECT_NEAR(seen.r, 200, 3);
  ExpectColour(shot, 45, 40, {40, 200, 0, 255});
  ExpectColour(shot, 45, 100, {0, 0, 0, 255});
  ExpectColour(shot, 45, 140, {0, 0, 250, 255});

  // One pixel cannot stand in for a 90 x 160 frame, so the unswapped colours are shown.
  list.imageEffects = [](Bitmap) { return Bitmap(1, 1); };
  shot = Show(list);
  ExpectColour(shot, 45, 40, {200, 40, 0, 255});
  ExpectColour(shot, 45, 140, {0, 0, 250, 255});
}

TEST_F(SdlDisplayTest, HiddenWindowDrawsNothingAndSaysSo) {
  gfx::DrawList list;
  list.background = Color::FromBytes(255, 0, 0);
  Show(list);
  SDL_Window* window = SDL_GetWindowFromID(display_->WindowId());
  SDL_HideWindow(window);
  EXPECT_FALSE(display_->Visible());
  list.background = Color::FromBytes(0, 255, 0);
  // The green frame is not drawn while hidden, so the screenshot still holds the red one.
  ExpectColour(Show(list), 45, 80, {255, 0, 0, 255});
  SDL_ShowWindow(window);
  EXPECT_TRUE(display_->Visible());
  ExpectColour(Show(list), 45, 80, {0, 255, 0, 255});

  const std::vector<WindowChange> changes = PollWindowChanges();
  // The search for Restored starts here, which proves the order of the two changes as well as
  // their presence.
  const auto minimized = std::find(changes.begin(), changes.end(), WindowChange::Minimized);
  ASSERT_NE(minimized, changes.end());
  EXPECT_NE(std::find(minimized, changes.end(), WindowChange::Restored), changes.end());
}

TEST_F(SdlDisplayTest, FramesFollowAResize) {
  // Resized through SDL and not through the display, which has to find out the new size by itself.
  SDL_SetWindowSize(SDL_GetWindowFromID(display_->WindowId()), 120, 200);
  EXPECT_EQ(display_->PixelSize(), glm::ivec2(120, 200));
  gfx::DrawList list;
  list.background = Color::FromBytes(0, 0, 255);
  const Bitmap shot = Show(list);
  EXPECT_EQ(shot.width, 120);
  EXPECT_EQ(shot.height, 200);
  // This corner lies outside the old 90 x 160, so it is blue only if the whole new area was drawn.
  ExpectColour(shot, 119, 199, {0, 0, 255, 255});
  const std::vector<WindowChange> changes = PollWindowChanges();
  EXPECT_NE(std::find(changes.begin(), changes.end(), WindowChange::Resized), changes.end());
}

TEST_F(SdlDisplayTest, ClipRectangleRestrictsACommand) {
  gfx::DrawList list;
  list.background = Color::FromBytes(0, 0, 0);
  auto clipped = Quad({0, 0}, {90, 160}, Color::FromBytes(255, 255, 0));
  // Position and size: it covers columns 10 to 39 and rows 20 to 59. The checks below sit on the
  // first and last pixels inside and next to the edges outside.
  clipped.clip = gfx::ClipRect{10, 20, 30, 40};
  list.commands.push_back(clipped);
  auto empty = Quad({0, 0}, {90, 160}, Color::FromBytes(255, 0, 255));
  // A clip of no size must hide the command and not count as having no clip; otherwise (60, 100)
  // would turn magenta.
  empty.clip = gfx::ClipRect{0, 0, 0, 0};
  list.commands.push_back(empty);
  list.commands.push_back(Quad({80, 150}, {90, 160}, Color::FromBytes(0, 0, 255)));

  const Bitmap shot = Show(list);
  ExpectColour(shot, 10, 20, {255, 255, 0, 255});
  ExpectColour(shot, 39, 59, {255, 255, 0, 255});
  ExpectColour(shot, 9, 30, {0, 0, 0, 255});
  ExpectColour(shot, 40, 30, {0, 0, 0, 255});
  ExpectColour(shot, 20, 60, {0, 0, 0, 255});
  ExpectColour(shot, 60, 100, {0, 0, 0, 255});
  SCOPED_TRACE("the clip ends with its command");
  ExpectColour(shot, 85, 155, {0, 0, 255, 255});
}

TEST_F(SdlDisplayTest, UploadsEachBitmapOnceAndReleasesDeadOnes) {
  BitmapRef kept = RedBlue();
  BitmapRef dropped = RedBlue();
  gfx::DrawList list;
  list.commands.push_back(Quad({0, 0}, {10, 10}, Color::White(), kept));
  // Uses the same bitmap again, so three quads need only two textures.
  list.commands.push_back(Quad({10, 0}, {20, 10}, Color::White(), kept));
  list.commands.push_back(Quad({20, 0}, {30, 10}, Color::White(), dropped));
  display_->Present(list);
  EXPECT_EQ(display_->TextureCount(), 2u);

  // The command holds a reference of its own, so it has to go along with the local one before the
  // bitmap is dead. The texture is then released by the next present.
  list.commands.pop_back();
  dropped.reset();
  display_->Present(list);
  EXPECT_EQ(display_->TextureCount(), 1u);
  list.commands.clear();
  kept.reset();
  display_->Present(list);
  EXPECT_EQ(display_->TextureCount(), 0u);
}

TEST_F(SdlDisplayTest, NewBitmapAtADeadOnesAddressGetsItsOwnTexture) {
  // Aliasing pointers put two bitmaps with different owners at one address, as an allocator may.
  Bitmap storage(1, 1);
  storage.pixels = {255, 0, 0, 255};
  auto firstOwner = std::make_shared<int>();
  gfx::DrawList list;
  list.commands.push_back(Quad({0, 0}, {90, 160}, Color::White(), BitmapRef(firstOwner, &storage)));
  ExpectColour(Show(list), 45, 80, {255, 0, 0, 255});
  // Both references to the first owner must go for its bitmap to count as dead, although the
  // storage lives on at the same address.
  list.commands.clear();
  firstOwner.reset();

  // Filled anew because the pixels are let go after an upload. A texture looked up by address
  // alone would still show red.
  storage.pixels = {0, 255, 0, 255};
  auto secondOwner = std::make_shared<int>();
  list.commands.push_back(Quad({0, 0}, {90, 160}, Color::White(), BitmapRef(secondOwner, &storage)));
  ExpectColour(Show(list), 45, 80, {0, 255, 0, 255});
  // The first bitmap's texture is gone, so one is left and not two.
  EXPECT_EQ(display_->TextureCount(), 1u);
}

TEST_F(SdlDisplayTest, PushedEventsArriveInDrawablePixels) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button = {SDL_MOUSEBUTTONDOWN, 0, display_->WindowId(), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 12, 34};
  Push(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = display_->WindowId();
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);

  std::vector<InputEvent> events;
  display_->PollEvents(events);
  std::vector<InputEvent> ours;
  for (auto& event : events) {
    // The window can queue events of its own, so only the two kinds pushed here are kept.
    if (std::holds_alternative<PointerDown>(event) || std::holds_alternative<KeyDown>(event)) ours.push_back(event);
  }
  ASSERT_EQ(ours.size(), 2u);
  // The offscreen window is one pixel a point.
  EXPECT_EQ(std::get<PointerDown>(ours[0]).position, glm::vec2(12, 34));
  EXPECT_EQ(std::get<KeyDown>(ours[1]).key, Key::Back);
}

TEST_F(SdlDisplayTest, WaitingKeepsTheEventForThePoll) {
  std::vector<InputEvent> events;
  // Empties the queue first, so that neither the wait nor the count below meets events left from
  // opening the window.
  display_->PollEvents(events);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = display_->WindowId();
  text.text.text[0] = 'q';
  Push(text);
  // The event is already queued, so the wait may notice it but must not take it out.
  display_->WaitForEvent(1.0);
  events.clear();
  display_->PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<TextInput>(events[0]).text, "q");
}

TEST_F(SdlDisplayTest, ClipboardRoundTrips) {
  // Split so that the final a is not read as one more digit of the hex escape before it.
  display_->SetClipboardText(
      "kop\xC3\xAD"
      "a");
  EXPECT_EQ(display_->ClipboardText(),
            "kop\xC3\xAD"
            "a");
}

TEST_F(SdlDisplayTest, TextInputFollowsTheRequest) {
  // Text input has to be off until it is asked for, whatever state SDL starts in.
  EXPECT_FALSE(SDL_IsTextInputActive());
  display_->SetTextInputActive(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  display_->SetTextInputActive(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

// Stands outside the fixture, whose SetUp would already have opened a display with a working
// driver.
TEST(SdlDisplayOpen, WithoutAVideoDeviceGivesOneClearLine) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(SdlDisplay::Open({"test", nullptr, kSize}, error));
  EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The environment belongs to the whole process, so the working driver is put back for tests that
  // follow.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

TEST(SdlDisplayOpen, TwoDisplaysShareTheVideoSubsystem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto first = SdlDisplay::Open({"one", nullptr, kSize}, error);
  ASSERT_TRUE(first) << error;
  {
    auto second = SdlDisplay::Open({"two", nullptr, kSize}, error);
    ASSERT_TRUE(second) << error;
  }
  // The second display was closed at the end of the block above, and the first still needs video.
  // SDL counts the users of a subsystem, so it shuts down only when the last one lets go.
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "closing one display left the other without video";
  first.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace engine::window
