/*
 * Translates a frame's raw input into touch and direction events. Update handles presses and arrow
 * keys first, then gathers the pointer events as touch points and gives them to the swipe or the
 * tap detector. Directions from keys and gestures alike pass through RaiseDirection, which keeps
 * the screen touch ahead of the direction. The drag threshold must have been set by Awake before
 * swipes are judged.
 */
#include "toolkit/components/input_manager.h"

#include <cmath>

#include "engine/render/screen.h"
#include "toolkit/debugger.h"

namespace CorbelEngine {

namespace {

struct InputEvents {
  engine::Event<> touchScreen;
  engine::Event<> touchLeft;
  engine::Event<> touchRight;
  engine::Event<> touchUp;
  engine::Event<> touchDown;
};

// Kept in the runtime's local storage rather than in the manager, which lets subscriptions survive
// a new manager.
InputEvents& Events() { return engine::Runtime::Current().Local<InputEvents>(); }

}  // namespace

engine::Event<>& InputManager::OnTouchScreen() { return Events().touchScreen; }
engine::Event<>& InputManager::OnTouchLeft() { return Events().touchLeft; }
engine::Event<>& InputManager::OnTouchRight() { return Events().touchRight; }
engine::Event<>& InputManager::OnTouchUp() { return Events().touchUp; }
engine::Event<>& InputManager::OnTouchDown() { return Events().touchDown; }

void InputManager::_OnTouchScreen() { OnTouchScreen().Raise(); }

// The block is read after the screen touch has been raised, so a handler of that event that ends
// the game also stops the direction.
void InputManager::RaiseDirection(const engine::Event<>& direction) const {
  _OnTouchScreen();
  if (!BLOCK_INPUT) direction.Raise();
}

void InputManager::Awake() {
  // Fixed once: a later change of the screen keeps this threshold.
  const int height = engine::ScreenPixels(GetRuntime()).y;
  // A height of 1080 gives 216 pixels; 1079 gives 215.
  const int threshold = height * 20 / 100;  // whole pixels, rounded down
  dragDistance = static_cast<float>(threshold);
}

void InputManager::Update() {
  if (BLOCK_INPUT) return;
  const engine::Input& input = GetRuntime().GetInput();
  for (const auto& event : input.Events()) {
    if (std::holds_alternative<engine::PointerDown>(event)) {
      _OnTouchScreen();
      // One screen touch is enough here, however many pointers went down in the frame. A direction
      // found further on raises its own.
      break;
    }
  }
  // At most one arrow counts per frame; with several pressed at once, left wins, then right, then
  // up.
  if (input.KeyDown(engine::Key::Left)) {
    _OnTouchLeft();
  } else if (input.KeyDown(engine::Key::Right)) {
    _OnTouchRight();
  } else if (input.KeyDown(engine::Key::Up)) {
    _OnTouchUp();
  } else if (input.KeyDown(engine::Key::Down)) {
    _OnTouchDown();
  }
  const std::vector<TouchPoint> touches = FrameTouches();
  if (touches.empty()) return;
  const glm::vec2 screen(engine::ScreenPixels(GetRuntime()));
  if (mobileInput == MobileInput::SWIP) {
    SwipDetection(touches);
  } else {
    // A window wider than tall stands for a phone turned on its side.
    TapDetection(touches, screen, screen.x > screen.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
  }
}

std::vector<TouchPoint> InputManager::FrameTouches() const {
  const engine::Runtime& runtime = GetRuntime();
  const float height = static_cast<float>(engine::ScreenPixels(runtime).y);
  const auto toScreen = [&runtime, height](glm::vec2 canvas) {
    const glm::vec2 pixels = canvas * runtime.PixelsPerUnit() + runtime.CanvasOrigin();
    // Canvas y runs down and touch y runs up, hence the flip: on a height of 1080, a pixel y of
    // 1000 becomes 80.
    return glm::vec2(pixels.x, height - pixels.y);
  };
  std::vector<TouchPoint> touches;
  for (const auto& event : runtime.GetInput().Events()) {
    if (const auto* down = std::get_if<engine::PointerDown>(&event)) {
      touches.push_back({toScreen(down->position), TouchPhase::Began});
    } else if (const auto* move = std::get_if<engine::PointerMove>(&event)) {
      touches.push_back({toScreen(move->position), TouchPhase::Moved});
    } else if (const auto* up = std::get_if<engine::PointerUp>(&event)) {
      touches.push_back({toScreen(up->position), TouchPhase::Ended});
    }
  }
  return touches;
}

// The start point lives in a member because press and release usually arrive in different frames.
// Moves are ignored; only the distance from press to release counts.
void InputManager::SwipDetection(const std::vector<TouchPoint>& touches) {
  bool swiped = false;
  float dx = 0;
  float dy = 0;
  for (const TouchPoint& touch : touches) {
    if (touch.phase == TouchPhase::Began) {
      firstTouch = lastTouch = glm::vec3(touch.position, 0);
    } else if (touch.phase == TouchPhase::Ended) {
      lastTouch = glm::vec3(touch.position, 0);
      dx = lastTouch.x - firstTouch.x;
      dy = lastTouch.y - firstTouch.y;
      // Either axis may pass the threshold, and it must be exceeded, not just met: at 216, a drag
      // of 216 is no swipe. The first release that qualifies ends the search, so a call raises one
      // direction at most.
      if (std::abs(dx) > dragDistance || std::abs(dy) > dragDistance) {
        swiped = true;
        break;
      }
    }
  }
  if (!swiped) return;
  // The longer axis decides: 300 across and -250 up is a right swipe. Equal lengths go to the
  // vertical branch.
  if (std::abs(dx) > std::abs(dy)) {
    if (dx > 0) {
      Utils::Debugger::Log("Right Swipe");
      _OnTouchRight();
    } else {
      Utils::Debugger::Log("Left Swipe");
      _OnTouchLeft();
    }
  } else if (dy > 0) {
    _OnTouchUp();
  } else {
    Utils::Debugger::Log("Down Swipe");
    _OnTouchDown();
  }
}

void InputManager::TapDetection(const std::vector<TouchPoint>& touches, glm::vec2 screenSize,
                                ScreenOrientation orientation) {
  // Only the first touch of the frame is looked at, and it must be a press, so that holding or
  // lifting a finger raises nothing.
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
  // The exact middle belongs to the right half: on a width of 1920, 959 is left and 960 is right.
  const bool leftHalf = touches.front().position.x < screenSize.x * 0.5f;
  const bool landscape = orientation == ScreenOrientation::LandscapeLeft;
  // Landscape maps the halves to left and right, portrait maps them to down and up.
  if (leftHalf) {
    landscape ? _OnTouchLeft() : _OnTouchDown();
  } else {
    landscape ? _OnTouchRight() : _OnTouchUp();
  }
}

}  // namespace CorbelEngine
