#include "support/offscreen_window.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"

namespace testing_support {

std::unique_ptr<engine::Display> OffscreenWindow(const std::string& title, glm::ivec2 size) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto display = engine::window::SdlDisplay::Open({title, nullptr, size}, error);
  EXPECT_TRUE(display) << error;
  return display;
}

void KeepScreenshot(const engine::gfx::Bitmap& shot, const std::string& name) {
  const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::window::WritePng(shot, std::filesystem::path(folder) / (name + ".png")));
}

}  // namespace testing_support
