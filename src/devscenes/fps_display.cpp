/*
 * Keeps a running average of the frame time and draws it as text on each GUI pass. Awake
 * subscribes OnGUI, Update moves the average, and Text derives both shown figures from it.
 */
#include "devscenes/fps_display.h"

#include "engine/imgui/immediate_gui.h"
#include "engine/render/screen.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
constexpr float kSmoothing = 0.1f;
constexpr int kPercentOfHeight = 2;
}  // namespace

void FPSDisplay::Describe(engine::TypeBuilder<FPSDisplay>& type) { type.Field("deltaTime", &FPSDisplay::deltaTime); }

void FPSDisplay::Awake() {
  guiPass_ = engine::imgui::ImmediateGui::Of(GetRuntime()).OnGui([this] { OnGUI(); });
}

// Moves a tenth of the way to the newest frame time. From 0, a first frame of 0.02 s gives 0.002,
// shown as 2.0 ms and 500 fps; steady frames then bring it towards 20 ms and 50 fps.
void FPSDisplay::Update() { deltaTime += (GetRuntime().GetTime().unscaledDeltaTime - deltaTime) * kSmoothing; }

std::string FPSDisplay::Text() const {
  const double milliseconds = static_cast<double>(deltaTime) * 1000.0;
  const double rate = 1.0 / static_cast<double>(deltaTime);
  return toolkit::Format("{0:0.0} ms ({1:0.} fps)", milliseconds, rate);
}

void FPSDisplay::OnGUI() {
  if (!ActiveAndEnabled()) return;
  const glm::ivec2 screen = engine::ScreenPixels(GetRuntime());
  // Multiplying first keeps precision in whole numbers: 1080 pixels give 2160 / 100 = 21, where
  // dividing first would give 20.
  const int height = screen.y * kPercentOfHeight / 100;
  engine::imgui::GuiStyle style;
  style.alignment = engine::imgui::TextAnchor::UpperRight;
  style.fontSize = height;
  style.normal.textColor = engine::gfx::Color::White();
  style.normal.background = {0, 0, 0, 0};
  style.border = {0, 0, 0, 0};
  style.padding = {0, 0, 0, 0};
  // The box is only as tall as the font, so descenders reach below it.
  style.clipping = engine::imgui::TextClipping::Overflow;
  const engine::gfx::Rect rect{0, 0, static_cast<float>(screen.x), static_cast<float>(height)};
  engine::imgui::ImmediateGui::Of(GetRuntime()).Box(rect, Text(), style);
}

}  // namespace Kestrune::Tumbleyard::Staging
