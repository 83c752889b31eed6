#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine::audio {

// Decoders can overshoot full scale and corrupt data can give NaN; neither may reach the device.
inline float ClampSample(float sample) { return std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f); }

inline void ClampSamples(std::span<float> samples) {
  for (float& sample : samples) sample = ClampSample(sample);
}

}  // namespace engine::audio
