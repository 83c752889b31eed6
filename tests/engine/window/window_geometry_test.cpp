/*
 * Checks that a portrait window fits inside the usable area, centred, on four ordinary screens,
 * and keeps a usable size on an empty one.
 */
#include "engine/window/window_geometry.h"

#include <gtest/gtest.h>

namespace engine::window {
namespace {

struct FitCase {
  const char* name;
  ScreenArea usable;
  glm::ivec2 expectedSize;
};

TEST(FitPortraitWindow, TakesNineTenthsOfTheLimitingSideAndCentres) {
  // On the laptop the height limits: nine tenths of 728 is cut to 655, and 655 * 9 / 16 to 368. On
  // the narrow monitor the width does: 540 of 600.
  const FitCase cases[] = {
      {"small laptop below a task bar", {{0, 0}, {1366, 728}}, {368, 655}},
      {"full hd beside a side panel", {{64, 0}, {1856, 1080}}, {546, 972}},
      {"narrow portrait monitor", {{0, 0}, {600, 1920}}, {540, 960}},
      {"second monitor to the right", {{1920, 0}, {2560, 1400}}, {708, 1260}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenArea window = FitPortraitWindow(c.usable);
    EXPECT_EQ(window.size, c.expectedSize);
    EXPECT_LE(window.size.x, c.usable.size.x);
    EXPECT_LE(window.size.y, c.usable.size.y);
    // Odd spare room is rounded down: (728 - 655) / 2 puts the laptop's window 36 down.
    EXPECT_EQ(window.origin, c.usable.origin + (c.usable.size - window.size) / 2);
  }
}

TEST(FitPortraitWindow, KeepsAUsableSizeOnADegenerateScreen) {
  const ScreenArea window = FitPortraitWindow({{0, 0}, {0, 0}});
  EXPECT_GT(window.size.x, 0);
  EXPECT_GT(window.size.y, window.size.x);
}

}  // namespace
}  // namespace engine::window
