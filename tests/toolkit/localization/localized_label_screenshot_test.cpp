/*
 * Draws an Arabic and a Hindi greeting in an offscreen window and checks on the picture where
 * their ink lies. AddLabel and InkIn share one box in canvas units: the first places the label
 * there, the second scales the box to pixels and searches it. Texts are fetched one language at a
 * time, then a single frame draws both labels, and the outermost light columns show from which
 * side each paragraph starts.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "support/offscreen_window.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::VoxLocalization;

const std::string kArabic = "مرحبا بالعالم";     // hello, world
const std::string kHindi = "नमस्ते क्षत्रिय दुनिया";  // conjuncts and vowel signs

constexpr glm::ivec2 kWindow{540, 960};  // half the canvas: one unit is half a pixel
constexpr glm::vec2 kBoxTopLeft{40, 300};
constexpr glm::vec2 kBoxSize{1000, 200};

// The columns, in window pixels, that hold light ink inside a label's box.
struct InkSpan {
  // Both stay -1 when no light pixel is found, which the test rules out before it compares
  // positions.
  int first = -1;
  int last = -1;
};

InkSpan InkIn(const engine::gfx::Bitmap& shot, glm::vec2 topLeft, glm::vec2 size, float pixelsPerUnit) {
  InkSpan span;
  const int x0 = static_cast<int>(topLeft.x * pixelsPerUnit);
  const int x1 = static_cast<int>((topLeft.x + size.x) * pixelsPerUnit);
  const int y0 = static_cast<int>(topLeft.y * pixelsPerUnit);
  const int y1 = static_cast<int>((topLeft.y + size.y) * pixelsPerUnit);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // A pixel takes four bytes, and the first three must all be bright to count as ink.
      const std::uint8_t* pixel = shot.Row(y) + x * 4;
      if (pixel[0] > 160 && pixel[1] > 160 && pixel[2] > 160) {
        span.first = span.first < 0 ? x : std::min(span.first, x);
        span.last = std::max(span.last, x);
      }
    }
  }
  return span;
}

engine::ui::Label& AddLabel(engine::Runtime& runtime, engine::GameObject& canvas, glm::vec2 topLeft) {
  engine::GameObject& box = runtime.CreateObject("label", &canvas);
  // With anchors and pivot at zero, the anchored position is the box's own top-left corner, in the
  // coordinates InkIn uses.
  box.Rect().SetAnchors({0, 0}, {0, 0});
  box.Rect().SetPivot({0, 0});
  box.Rect().SetAnchoredPosition(topLeft);
  box.Rect().SetSizeDelta(kBoxSize);
  auto& label = box.AddComponent<engine::ui::Label>();
  label.SetFontSize(80);
  // Without wrapping the greeting stays on one line, so its first and last columns describe a
  // single run of text.
  label.SetWrap(false);
  return label;
}

// Arabic and Hindi texts from a language table, drawn through the real window backend.
TEST(LocalizedLabelScreenshot, ArabicRunsRightToLeftJoinedAndHindiShows) {
  engine::World world;
  auto clock = std::make_shared<engine::ManualClock>();
  world.clock = clock;
  world.display = testing_support::OffscreenWindow("localized labels", kWindow);
  ASSERT_TRUE(world.display);
  engine::Runtime runtime(std::move(world));
  // Makes this runtime the current one, which the static VoxLocalization calls below rely on.
  engine::Runtime::Scope scope(runtime);

  runtime.CreateObject("Localization").AddComponent<VoxLocalization>();
  VoxLocalization::Instance().AddLanguage(Language::Arabic, {{"greeting", kArabic}});
  VoxLocalization::Instance().AddLanguage(Language::Hindi, {{"greeting", kHindi}});

  engine::GameObject& canvas = runtime.CreateObject("canvas");
  canvas.Rect().SetAnchors({0, 0}, {1, 1});
  canvas.Rect().SetSizeDelta({0, 0});
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::Label& arabic = AddLabel(runtime, canvas, kBoxTopLeft);
  engine::ui::Label& hindi = AddLabel(runtime, canvas, kBoxTopLeft + glm::vec2{0, 400});

  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::Arabic));
  // The label holds plain text and no LocalizedString, so the later change to Hindi leaves it
  // alone.
  arabic.SetText(VoxLocalization::GetValueOf("greeting", true));
  EXPECT_NE(arabic.Text(), kArabic);  // letters became their joined forms
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::Hindi));
  hindi.SetText(VoxLocalization::GetValueOf("greeting", true));
  EXPECT_EQ(hindi.Text(), kHindi);  // only Arabic is reshaped

  clock->Advance(1.0 / 60.0);
  runtime.Frame();
  const engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(runtime);
  ASSERT_FALSE(shot.Empty());
  testing_support::KeepScreenshot(shot, "localized_labels");

  const float scale = runtime.PixelsPerUnit();
  const InkSpan arabicInk = InkIn(shot, kBoxTopLeft, kBoxSize, scale);
  const InkSpan hindiInk = InkIn(shot, kBoxTopLeft + glm::vec2{0, 400}, kBoxSize, scale);
  // At a scale of 0.5 the box runs from 20 to 520, so Arabic ink must end beyond 500 and begin
  // beyond 60, while Hindi ink must begin before 40.
  const int boxRight = static_cast<int>((kBoxTopLeft.x + kBoxSize.x) * scale);
  const int boxLeft = static_cast<int>(kBoxTopLeft.x * scale);
  ASSERT_GE(arabicInk.first, 0);
  ASSERT_GE(hindiInk.first, 0);
  // A right-to-left paragraph starts at the box's right edge; the left-to-right one at its left.
  EXPECT_GT(arabicInk.last, boxRight - 20);
  EXPECT_GT(arabicInk.first, boxLeft + 40);
  EXPECT_LT(hindiInk.first, boxLeft + 20);
}

}  // namespace
