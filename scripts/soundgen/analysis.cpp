/*
 * Reduces a clip to the figures in Levels. Measure takes the peak from the raw samples of every
 * channel, then mixes the frames to mono, and the loudness, step, seam and brightness figures all
 * come from that mix.
 */
#include "analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

// The floor of 1e-6 keeps silence finite: an amplitude of 0 gives -120 dB, like the defaults in
// Levels.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-6)); }

// Frames mixed to one channel, so stereo and mono are measured alike.
std::vector<double> Mono(const engine::PcmData& pcm) {
  const auto channels = static_cast<std::size_t>(pcm.channels);
  std::vector<double> mono(pcm.samples.size() / channels);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    for (std::size_t c = 0; c < channels; ++c) mono[i] += pcm.samples[i * channels + c] / static_cast<double>(channels);
  }
  return mono;
}

double Rms(const std::vector<double>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1)));
}

// The stretch of `window` samples centred on the loop point, read round the end into the start.
double SeamAgainstQuietest(const std::vector<double>& mono, std::size_t window) {
  // A clip shorter than two windows gets 0 dB, which counts as no dip: a 0.3 s loop with a 0.2 s
  // window ends here.
  if (mono.size() < 2 * window) return 0;
  double seam = 0;
  for (std::size_t i = 0; i < window; ++i) {
    // Starts half a window before the end and wraps by the modulo, so the stretch is half tail,
    // half head.
    const double sample = mono[(mono.size() - window / 2 + i) % mono.size()];
    seam += sample * sample;
  }
  std::vector<double> stretches;
  for (std::size_t from = 0; from + window <= mono.size(); from += window / 4) {
    stretches.push_back(Rms(mono, from, window));
  }
  // Only this one element has to be in its sorted place. A 0.6 s loop gives 9 overlapping
  // stretches, and 9 / 10 is index 0, the quietest.
  std::nth_element(stretches.begin(), stretches.begin() + static_cast<std::ptrdiff_t>(stretches.size() / 10),
                   stretches.end());
  return Decibels(std::sqrt(seam / static_cast<double>(window))) - Decibels(stretches[stretches.size() / 10]);
}

// What a gentle high-pass at about 4 kHz lets through, as a share of all the energy.
double HighShare(const std::vector<double>& mono, int sampleRate) {
  const double alpha = std::exp(-2 * 3.14159265358979 * 4000.0 / sampleRate);
  double low = 0;
  double high = 0;
  double all = 0;
  for (double sample : mono) {
    low = (1 - alpha) * sample + alpha * low;
    high += (sample - low) * (sample - low);
    all += sample * sample;
  }
  return all > 0 ? high / all : 0;
}

}  // namespace

Levels Measure(const engine::PcmData& pcm) {
  Levels levels;
  levels.seconds = pcm.Seconds();
  double peak = 0;
  for (float sample : pcm.samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  levels.peakDb = Decibels(peak);
  const std::vector<double> mono = Mono(pcm);
  // No neighbours to compare, so the remaining figures keep their defaults.
  if (mono.size() < 2) return levels;
  // Capped at the clip's length, so that a sound under 100 ms is still measured, as a single
  // window.
  const std::size_t window = std::min<std::size_t>(mono.size(), pcm.sampleRate / 10);
  double loudest = 0;
  for (std::size_t from = 0; from + window <= mono.size(); from += window / 4) {
    loudest = std::max(loudest, Rms(mono, from, window));
  }
  levels.loudestDb = Decibels(loudest);
  std::vector<double> steps(mono.size() - 1);
  for (std::size_t i = 0; i + 1 < mono.size(); ++i) steps[i] = std::abs(mono[i + 1] - mono[i]);
  // Of 26459 steps this picks index 26432, with 26 ranked above it, so a few clicks hardly move
  // the typical step.
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000), steps.end());
  levels.typicalStep = steps[steps.size() * 999 / 1000];
  levels.seamJump = std::abs(mono.front() - mono.back());
  levels.seamLevelDb = SeamAgainstQuietest(mono, pcm.sampleRate / 5);
  levels.highShare = HighShare(mono, pcm.sampleRate);
  return levels;
}

}  // namespace soundgen
