#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::window {

// One reference on SDL's video subsystem. SDL counts these, so each display holds its own and the
// last one to go shuts video down.
class VideoSubsystem {
 public:
  // Nothing, with the reason in error, when there is no video device to open.
  static std::optional<VideoSubsystem> Acquire(std::string& error);

  VideoSubsystem(VideoSubsystem&& other) noexcept : held_(std::exchange(other.held_, false)) {}
  VideoSubsystem& operator=(VideoSubsystem&&) = delete;
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  ~VideoSubsystem();

 private:
  VideoSubsystem() = default;
  bool held_ = true;
};

}  // namespace engine::window
