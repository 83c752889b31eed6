#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "toolkit/singleton.h"

namespace CorbelEngine {

enum class MobileInput { SWIP = 0, TAP = 1 };
enum class ScreenOrientation { Portrait, LandscapeLeft };
enum class TouchPhase { Began, Moved, Ended };

// One finger this frame, in screen pixels from the bottom-left corner, y up.
struct TouchPoint {
  glm::vec2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// Turns the pointer, the arrow keys and finger gestures into a screen touch and four directions.
// Every direction comes after one screen touch, in the same call; while input is blocked the frame
// step does nothing and the detectors raise the screen touch alone. The events belong to the device,
// not to one manager, so handlers outlive a replaced manager.
class InputManager : public DesignPatterns::Singleton<InputManager> {
 public:
  static constexpr std::string_view kTypeName = "InputManager";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.InputManager";
  static void Describe(engine::TypeBuilder<InputManager>& t) { t.Field("BLOCK_INPUT", &InputManager::BLOCK_INPUT); }

  static engine::Event<>& OnTouchScreen();
  static engine::Event<>& OnTouchLeft();
  static engine::Event<>& OnTouchRight();
  static engine::Event<>& OnTouchUp();
  static engine::Event<>& OnTouchDown();

  static void SetMobileInputType(MobileInput type) { Instance().mobileInput = type; }
  MobileInput MobileInputType() const { return mobileInput; }
  float DragDistance() const { return dragDistance; }
  void OnGameStarted() { BLOCK_INPUT = false; }
  void OnGameEnded() { BLOCK_INPUT = true; }

  void SwipDetection(const std::vector<TouchPoint>& touches);
  void TapDetection(const std::vector<TouchPoint>& touches, glm::vec2 screenSize, ScreenOrientation orientation);

  void Awake() override;
  // The pointer and the arrow keys, then the detector that the gesture kind names.
  void Update() override;

  bool BLOCK_INPUT = false;

 private:
  static void _OnTouchScreen();
  void _OnTouchLeft() { RaiseDirection(OnTouchLeft()); }
  void _OnTouchRight() { RaiseDirection(OnTouchRight()); }
  void _OnTouchUp() { RaiseDirection(OnTouchUp()); }
  void _OnTouchDown() { RaiseDirection(OnTouchDown()); }
  void RaiseDirection(const engine::Event<>& direction) const;
  std::vector<TouchPoint> FrameTouches() const;

  MobileInput mobileInput = MobileInput::TAP;
  glm::vec3 firstTouch{0, 0, 0};
  glm::vec3 lastTouch{0, 0, 0};
  float dragDistance = 0;
};

}  // namespace CorbelEngine

template <>
struct engine::EnumNames<CorbelEngine::MobileInput> {
  static constexpr std::array<std::string_view, 2> names = {"SWIP", "TAP"};
};
