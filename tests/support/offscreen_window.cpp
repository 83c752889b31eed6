/*
 * Opens an SDL window on the offscreen driver for tests, and reads or saves pictures taken of it.
 */
#include "support/offscreen_window.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"

namespace testing_support {

std::unique_ptr<engine::Display> OffscreenWindow(const std::string& title, glm::ivec2 size) {
  // Must come before Open, since SDL picks its video driver when it starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto display = engine::window::SdlDisplay::Open({title, nullptr, size}, error);
  EXPECT_TRUE(display) << error;
  return display;
}

Rgb CanvasPixel(const engine::gfx::Bitmap& shot, glm::vec2 canvas) {
  // Scales canvas units to pixels: in a 540 x 960 picture, canvas (540, 960) is pixel (270, 480).
  // The place must lie below 1080 and 1920, or the read leaves the picture.
  const int x = static_cast<int>(canvas.x * static_cast<float>(shot.width) / 1080.0f);
  const int y = static_cast<int>(canvas.y * static_cast<float>(shot.height) / 1920.0f);
  const std::uint8_t* pixel = shot.Row(y) + static_cast<std::size_t>(x) * 4;
  return {pixel[0], pixel[1], pixel[2]};
}

void KeepScreenshot(const engine::gfx::Bitmap& shot, const std::string& name) {
  const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::window::WritePng(shot, std::filesystem::path(folder) / (name + ".png")));
}

}  // namespace testing_support
