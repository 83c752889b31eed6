#pragma once

namespace engine {
class Runtime;
}

namespace Kestrune::Tumbleyard::UI {

// Phones whose screen is at least 1.9 times as tall as it is wide, in pixels, get their own
// placement of a few objects.
constexpr float kTallScreenRatio = 1.9f;

// The device's screen height over its width in pixels; 0 when the width is unknown.
float ScreenAspect(const engine::Runtime& runtime);
bool IsTallScreen(const engine::Runtime& runtime);

}  // namespace Kestrune::Tumbleyard::UI
