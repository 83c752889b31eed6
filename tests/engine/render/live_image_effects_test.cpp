// A camera's image effects on a real (offscreen) window: they rework what the canvas drew every frame
// they are on, the immediate-mode overlay stays as it was drawn, and the picture comes back when the
// effect goes off. TUMBLEYARD_SCREENSHOTS names a folder to keep the picture in.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/imgui/immediate_gui.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_device.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"

namespace {

using engine::gfx::Bitmap;

constexpr glm::ivec2 kWindow{270, 480};

// Turns the picture into its negative, and counts the frames it reworked.
class NegativeEffect : public engine::Component, public engine::ImageEffect {
 public:
  static constexpr std::string_view kTypeName = "NegativeEffect";
  static void Describe(engine::TypeBuilder<NegativeEffect>& /*t*/) {}
  bool OnRenderImage(const Bitmap& source, Bitmap& destination) override {
    ++frames;
    destination = source;
    // Inverts the three colour bytes of each pixel and leaves the fourth, alpha, as copied.
    for (std::size_t i = 0; i < destination.pixels.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c)
        destination.pixels[i + c] = static_cast<std::uint8_t>(255 - source.pixels[i + c]);
    }
    return true;
  }
  int frames = 0;
};

// Gives red, green and blue at a point, dropping alpha. The point must lie inside the picture, as
// the row pointer is simply moved on by four bytes per pixel.
std::array<int, 3> PixelAt(const Bitmap& shot, int x, int y) {
  const std::uint8_t* p = shot.Row(y) + static_cast<std::size_t>(x) * 4;
  return {p[0], p[1], p[2]};
}

class LiveImageEffects : public ::testing::Test {
 protected:
  LiveImageEffects() {
    // Has to come before the display is opened, because SDL reads the variable when it starts its
    // video driver. The last argument replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    std::shared_ptr<engine::Display> display = engine::window::SdlDisplay::Open({"effects", nullptr, kWindow}, error);
    EXPECT_TRUE(display) << error;
    engine::World world;
    world.clock = clock;
    world.display = display;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    engine::GameObject& canvas = runtime->CreateObject("canvas");
    canvas.Rect().SetAnchors({0, 0}, {1, 1});
    canvas.Rect().SetSizeDelta({0, 0});
    canvas.AddComponent<engine::ui::Canvas>();
    ui_testing::Box(canvas, "red", {0, 0}, {1080, 960})
        .AddComponent<engine::ui::Image>()
        .SetColor({0.8f, 0.1f, 0.1f, 1});
    // The subscription is kept in a member so that the pass runs in every frame of the test. Its
    // white box covers the corner pixel that is sampled later.
    overlay = engine::imgui::ImmediateGui::Of(*runtime).OnGui([this] {
      engine::imgui::GuiStyle style;
      style.normal.background = engine::gfx::Color::White();
      engine::imgui::ImmediateGui::Of(*runtime).Box({0, 0, 40, 40}, "", style);
    });
    engine::GameObject& camera = runtime->CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    effect = &camera.AddComponent<NegativeEffect>();
  }
  // Moves the clock on by a sixtieth of a second, runs one frame and returns what the window then
  // shows. Time passes only here, so a test decides exactly how many frames there are.
  Bitmap Frame() {
    clock->Advance(1.0 / 60);
    runtime->Frame();
    return runtime->GetWorld().display->Screenshot();
  }

  // Members are destroyed in reverse order: the overlay's subscription and the scope go before the
  // runtime they depend on. The effect pointer is only borrowed from the camera object.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
  engine::Subscription overlay;
  NegativeEffect* effect = nullptr;
};

TEST_F(LiveImageEffects, TheWindowShowsTheCamerasEffectEveryFrameAndNotOnceItIsOff) {
  Bitmap shot = Frame();
  ASSERT_FALSE(shot.Empty());
  if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::window::WritePng(shot, std::filesystem::path(folder) / "image-effect.png"));
  }
  // The samples are taken at x = 135, at y = 120 on the red box and at y = 360 below it, where
  // only the background shows.
  const int x = kWindow.x / 2;
  const int red = kWindow.y / 4;
  const int empty = kWindow.y * 3 / 4;
  const std::array<int, 3> negativeRed = PixelAt(shot, x, red);
  // Red 0.8 is 204 of 255 and green 0.1 is about 26, so the negative has about 51 and 229. The
  // margin of 3 allows for rounding on the way to the screen.
  EXPECT_NEAR(negativeRed[0], 255 - 204, 3);
  EXPECT_NEAR(negativeRed[1], 255 - 26, 3);
  const std::array<int, 3> background = PixelAt(shot, x, empty);
  EXPECT_GT(background[0], 200) << "the dark background shows as its negative";
  const std::array<int, 3> box = PixelAt(shot, 20, 20);
  // Had the white box gone through the effect, it would be near 0 here.
  EXPECT_GT(box[0], 240) << "the overlay is drawn after the effect, not through it";
  EXPECT_GT(box[2], 240);

  // Nothing on the canvas changes, yet each frame goes through the effect again.
  const int before = effect->frames;
  Frame();
  Frame();
  // Counting calls shows this where the picture cannot, as identical frames would look the same
  // even if the effect had been skipped.
  EXPECT_EQ(effect->frames, before + 2);

  effect->SetEnabled(false);
  shot = Frame();
  // The canvas is unchanged, so the true colours return only if switching off the effect makes the
  // window draw it anew.
  EXPECT_NEAR(PixelAt(shot, x, red)[0], 204, 3);
  EXPECT_LT(PixelAt(shot, x, empty)[0], 40);
  // The count stands still, so a disabled effect is not called at all.
  EXPECT_EQ(effect->frames, before + 2);
}

}  // namespace
