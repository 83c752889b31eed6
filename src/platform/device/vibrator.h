#pragma once

#include <cstdint>

struct _SDL_Haptic;

namespace platform::device {

// The device's one-shot vibration. A desktop has no motor of its own, so the buzz goes to the first
// rumble-capable controller, when one is plugged in. Reach it through `runtime.Local<Vibrator>()`.
class Vibrator {
 public:
  static constexpr std::uint32_t kBuzzMilliseconds = 120;
  static constexpr float kBuzzStrength = 0.6f;

  Vibrator() = default;
  ~Vibrator();
  Vibrator(const Vibrator&) = delete;
  Vibrator& operator=(const Vibrator&) = delete;

  void Vibrate();
  // How many buzzes were asked for on this device, felt or not.
  std::int64_t Count() const { return count_; }

 private:
  void OpenRumble();

  std::int64_t count_ = 0;
  bool tried_ = false;
  bool subsystem_ = false;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace platform::device
