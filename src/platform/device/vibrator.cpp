#include "platform/device/vibrator.h"

#include <SDL.h>

namespace platform::device {

Vibrator::~Vibrator() {
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::Vibrate() {
  ++count_;
  if (!tried_) OpenRumble();
  if (haptic_ != nullptr) SDL_HapticRumblePlay(haptic_, kBuzzStrength, kBuzzMilliseconds);
}

// Looked for once: a controller plugged in later is not picked up, which keeps every buzz cheap.
void Vibrator::OpenRumble() {
  tried_ = true;
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_ || SDL_NumHaptics() < 1) return;
  haptic_ = SDL_HapticOpen(0);
  if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

}  // namespace platform::device
