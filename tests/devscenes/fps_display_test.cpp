/*
 * Steps a frame-rate label with known frame times and checks its smoothed time, its text and the
 * box it draws.
 */
#include <gtest/gtest.h>

#include "devscenes/fps_display.h"
#include "engine/imgui/immediate_gui.h"
#include "engine/render/screen.h"
#include "support/test_device.h"

namespace devscenes_testing {
namespace {

using Kestrune::Tumbleyard::Staging::FPSDisplay;

class FPSDisplayTest : public ::testing::Test {
 protected:
  // The scope must open before the component is created, and the type is registered before
  // AddComponent uses it.
  FPSDisplayTest() : scope(device.runtime()) {
    device.runtime().Types().Of<FPSDisplay>();
    display = &device.runtime().CreateObject("FPS").AddComponent<FPSDisplay>();
  }
  const engine::imgui::GuiBox& Shown() {
    const auto& boxes = engine::imgui::ImmediateGui::Of(device.runtime()).Boxes();
    EXPECT_EQ(boxes.size(), 1U);
    return boxes.front();
  }

  testing_support::TestDevice device;
  engine::Runtime::Scope scope;
  FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, TheSmoothedTimeRisesFromNothingTowardsTheFrameTime) {
  device.Step(0.02);
  // 0 + (0.02 - 0) * 0.1 = 0.002 s, which reads as 1 / 0.002 = 500 fps.
  EXPECT_NEAR(display->DeltaTime(), 0.002, 1e-6) << "a tenth of the way from 0";
  EXPECT_EQ(Shown().text, "2.0 ms (500 fps)") << "the first frames read a very high rate";
  // Each frame leaves nine tenths of the gap, so about 150 frames of 0.02 s bring the value to
  // 0.02, or 50 fps.
  device.Run(3, 0.02);
  EXPECT_NEAR(display->DeltaTime(), 0.02, 1e-4);
  EXPECT_EQ(Shown().text, "20.0 ms (50 fps)");
}

// The smoothed time is still 0 here, and the division gives infinity, spelled out in the text.
TEST_F(FPSDisplayTest, BeforeAnyFrameTheRateIsInfinite) { EXPECT_EQ(display->Text(), "0.0 ms (Infinity fps)"); }

TEST_F(FPSDisplayTest, TheLabelSpansTheTopInWhiteAtAFiftiethOfTheHeight) {
  device.Step();
  const glm::ivec2 screen = engine::ScreenPixels(device.runtime());
  const engine::imgui::GuiBox& box = Shown();
  EXPECT_EQ(box.rect.x, 0);
  EXPECT_EQ(box.rect.y, 0);
  EXPECT_EQ(box.rect.width, static_cast<float>(screen.x));
  // Multiplying before the integer division keeps precision: a height of 1080 gives 2160 / 100 =
  // 21, where dividing first would give 20.
  const int height = screen.y * 2 / 100;  // whole pixels, as the label asks for them
  EXPECT_EQ(box.rect.height, static_cast<float>(height));
  EXPECT_EQ(box.style.fontSize, height);
  EXPECT_EQ(box.style.alignment, engine::imgui::TextAnchor::UpperRight);
  EXPECT_EQ(box.style.normal.textColor, engine::gfx::Color::White());
}

}  // namespace
}  // namespace devscenes_testing
