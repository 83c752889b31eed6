#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/runtime.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

namespace engine::window {
class SdlDisplay;
}

namespace tour {

// The whole game on one device: a real window of a phone's size, the stand-in services in this
// process, and a manual clock that steps a frame at a time, so that a tour replays the same way.
// Taps and the back key go through the window's own event queue, as a mouse would send them.
class TourDevice {
 public:
  // Nothing, with the reason, when no window can be opened.
  static std::unique_ptr<TourDevice> Open(glm::ivec2 windowSize, std::string& error);
  ~TourDevice();
  TourDevice(const TourDevice&) = delete;
  TourDevice& operator=(const TourDevice&) = delete;

  engine::Runtime& runtime() { return device_.runtime(); }
  testing_support::StandInWorld& world() { return world_; }
  // Opens the game's first scene, as the game does when it starts. False, with the reason, when it
  // cannot be read.
  bool StartGame(std::string& error);
  // As the game is closed and opened again on the same data: what was stored stays.
  void Restart();
  void Step();
  void Run(double seconds);

  // A press and release at a place of the canvas, one frame apart.
  void Tap(glm::vec2 canvasPoint);
  void PressBack();
  // A hidden window draws nothing while the game goes on.
  void SetWindowShown(bool shown);

  // False when nothing has been drawn yet or the file cannot be written.
  bool Save(const std::filesystem::path& file);

 private:
  explicit TourDevice(std::shared_ptr<engine::window::SdlDisplay> display);
  // The game's types on a fresh runtime, which stays current between frames.
  void Begin();

  std::shared_ptr<engine::window::SdlDisplay> display_;
  testing_support::StandInWorld world_;
  testing_support::OnlineDevice device_;
  std::optional<engine::Runtime::Scope> scope_;
};

}  // namespace tour
