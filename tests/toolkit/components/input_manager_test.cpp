/*
 * Checks how touches, keys and the block flag turn into the input manager's touch events. The
 * fixture subscribes to five static events and appends a word to heard for each one raised, so
 * comparing heard checks both which events came and in what order. Most tests pass made-up touch
 * points straight to SwipDetection or TapDetection. The last one drives whole frames through a UI
 * device, where the frame step does the reading.
 */
#include "toolkit/components/input_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_test_device.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::InputManager;
using CorbelEngine::MobileInput;
using CorbelEngine::ScreenOrientation;
using CorbelEngine::TouchPhase;
using CorbelEngine::TouchPoint;

// subscriptions is declared after heard, so it is destroyed before the vector its handlers write
// to.
class InputManagerTest : public testing::Test {
 protected:
  InputManagerTest() {
    runtime.SetHeadlessCanvas({750, 1334});
    manager = &InputManager::Instance();
    subscriptions.push_back(InputManager::OnTouchScreen().Subscribe([this] { heard.push_back("screen"); }));
    subscriptions.push_back(InputManager::OnTouchLeft().Subscribe([this] { heard.push_back("left"); }));
    subscriptions.push_back(InputManager::OnTouchRight().Subscribe([this] { heard.push_back("right"); }));
    subscriptions.push_back(InputManager::OnTouchUp().Subscribe([this] { heard.push_back("up"); }));
    subscriptions.push_back(InputManager::OnTouchDown().Subscribe([this] { heard.push_back("down"); }));
  }

  void Swipe(glm::vec2 from, glm::vec2 to) {
    manager->SwipDetection({{from, TouchPhase::Began}, {to, TouchPhase::Ended}});
  }

  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
  InputManager* manager = nullptr;
  std::vector<std::string> heard;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(InputManagerTest, TheThresholdIsAFifthOfTheScreenHeightRoundedDown) {
  // 1334 / 5 is 266.8, cut to 266. The canvas height set in the fixture decides this, so changing
  // it also moves the limit that the swipe cases rely on.
  EXPECT_FLOAT_EQ(manager->DragDistance(), 266);
}

struct SwipeCase {
  glm::vec2 to;
  std::vector<std::string> heard;
};

class SwipeTest : public InputManagerTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, RaisesTheDirectionOfTheLongerAxis) {
  Swipe({400, 600}, GetParam().to);
  EXPECT_EQ(heard, GetParam().heard);
}

// Each case starts at (400, 600). Going to (100, 650) moves 300 left and 50 up, so the longer axis
// wins and left is heard. y grows upwards here: ending at 900 is up, ending at 300 is down.
INSTANTIATE_TEST_SUITE_P(Directions, SwipeTest,
                         testing::Values(SwipeCase{{700, 600}, {"screen", "right"}},
                                         SwipeCase{{100, 650}, {"screen", "left"}},
                                         SwipeCase{{400, 900}, {"screen", "up"}},
                                         SwipeCase{{450, 300}, {"screen", "down"}},
                                         SwipeCase{{700, 900}, {"screen", "up"}},  // as far across as up: vertical
                                         SwipeCase{{666, 866}, {}}));  // exactly the threshold on both axes: no swipe

TEST_F(InputManagerTest, TapsPickAHalfByOrientation) {
  const glm::vec2 screen(750, 1334);
  // y stays at 500, so x alone picks the half: 100 lies left of the middle at 375 and 600 right of
  // it. In portrait the halves mean down and up, while in landscape the same left point means
  // left. The Moved touch adds nothing to the list.
  manager->TapDetection({{{100, 500}, TouchPhase::Began}}, screen, ScreenOrientation::Portrait);
  manager->TapDetection({{{100, 500}, TouchPhase::Began}}, screen, ScreenOrientation::LandscapeLeft);
  manager->TapDetection({{{600, 500}, TouchPhase::Began}}, screen, ScreenOrientation::Portrait);
  manager->TapDetection({{{600, 500}, TouchPhase::Moved}}, screen, ScreenOrientation::Portrait);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen", "down", "screen", "left", "screen", "up"}));
}

TEST_F(InputManagerTest, BlockedInputStillTouchesTheScreenFromADetector) {
  manager->OnGameEnded();
  // While input is blocked, a direct detector call still raises the screen event but no direction.
  // heard is not cleared afterwards, so the final list covers both swipes.
  Swipe({400, 600}, {700, 600});
  EXPECT_EQ(heard, (std::vector<std::string>{"screen"}));
  manager->OnGameStarted();
  Swipe({400, 600}, {700, 600});
  EXPECT_EQ(heard, (std::vector<std::string>{"screen", "screen", "right"}));
}

TEST(InputManagerFrameTest, TheFrameStepReadsThePointerTheKeysAndTheChosenDetector) {
  ui_testing::UiDevice device;
  engine::Runtime::Scope scope(device.runtime());
  InputManager& manager = InputManager::Instance();
  std::vector<std::string> heard;
  auto screen = InputManager::OnTouchScreen().Subscribe([&heard] { heard.push_back("screen"); });
  auto left = InputManager::OnTouchLeft().Subscribe([&heard] { heard.push_back("left"); });
  auto down = InputManager::OnTouchDown().Subscribe([&heard] { heard.push_back("down"); });
  device.Step();

  device.Queue(engine::KeyDown{engine::Key::Up});
  device.Queue(engine::KeyDown{engine::Key::Left});
  device.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"screen", "left"}));  // one direction a frame, left first

  heard.clear();
  device.Down({100, 500});  // a tap in the left half of a portrait screen
  device.Step();
  // TapDetection raises one screen event of its own, as the tap test shows; the other comes from
  // the frame step reading the pointer.
  EXPECT_EQ(heard, (std::vector<std::string>{"screen", "screen", "down"}));

  heard.clear();
  manager.BLOCK_INPUT = true;
  device.Queue(engine::KeyDown{engine::Key::Left});
  device.Down({100, 500});
  device.Step();
  // Blocked at the frame step, the same key and tap raise nothing, not even the screen event.
  EXPECT_TRUE(heard.empty());
}

}  // namespace
