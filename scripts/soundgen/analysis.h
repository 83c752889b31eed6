#pragma once

#include <string>

#include "engine/core/audio_output.h"

namespace soundgen {

// What a listener would check by ear, measured instead.
struct Levels {
  double seconds = 0;
  double peakDb = -120;     // the highest sample, in dB below full scale
  double loudestDb = -120;  // the loudest 100 ms, as RMS in dB below full scale
  double seamJump = 0;      // a loop's step from its last sample to its first
  double typicalStep = 0;   // the step between neighbouring samples that only 1 in 1000 exceed
  double seamLevelDb = 0;   // the 200 ms around a loop's seam against the quietest tenth of its 200 ms stretches
  double highShare = 0;     // the share of the energy above about 4 kHz, where a sound turns shrill
};

Levels Measure(const engine::PcmData& pcm);
// The peak and loudness the generator aims for.
constexpr double kEffectLoudnessDb = -18;
constexpr double kMusicLoudnessDb = -21;
constexpr double kPeakCeilingDb = -3;
// What the check accepts of the decoded files: no peak nearer full scale, and no dip at a loop's seam
// deeper than the loop's own quiet stretches.
constexpr double kPeakLimitDb = -1;
constexpr double kSeamDipDb = -1;

}  // namespace soundgen
