/*
 * Takes an ad screen through a begin, a second begin and an end, and counts the canvases in the
 * runtime to see that two never stand together and none stays behind.
 */
#include "platform/ads/ad_screen.h"

#include <gtest/gtest.h>

#include "engine/register_types.h"
#include "engine/ui/canvas.h"
#include "support/test_device.h"

namespace {

TEST(AdScreen, ShowsTheArtWhileAVideoPlays) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  engine::RegisterEngineTypes(device.runtime().Types());
  platform::ads::AdScreen screen(device.runtime());
  screen.Begin({"ad-1", "zone", 5, 60});
  ASSERT_NE(screen.Shown(), nullptr);
  EXPECT_NE(screen.Shown()->Find("Caption"), nullptr);
  screen.Begin({"ad-2", "zone", 5, 60});  // a second video replaces the first on screen
  // Counting after a step leaves out a canvas whose removal waits for the frame.
  device.Step();
  EXPECT_EQ(device.runtime().FindObjectsOfType<engine::ui::Canvas>().size(), 1U);
  screen.End();
  device.Step();
  EXPECT_EQ(screen.Shown(), nullptr);
  EXPECT_TRUE(device.runtime().FindObjectsOfType<engine::ui::Canvas>().empty());
}

}  // namespace
