/*
 * Builds short mono sounds sample by sample from sines and seeded noise. The generators start from
 * a zeroed take made by Silence; Struck and Knock finish through Edges, while Glide shapes its own
 * ending. MixAt layers takes and lengthens the target as needed, so a loop is folded with FoldInto
 * only after its last mix. Sums are not limited to the range -1 to 1, which leaves the final level
 * to the caller. The generators keep no state between calls except the Dice passed to Knock, so
 * the order of those calls decides the noise each one gets.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// The shifted state is kept and the product only returned, so the multiplication never feeds back.
// A state of zero would stay zero for good; the constructor's + 1 turns seed 0 into state 1.
std::uint64_t Dice::Next() {
  // xorshift64*: small, fast and fully specified.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

double Frequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// Rounds to the nearest sample: 0.003 s is 132.3 samples and gives 132.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Take Silence(double seconds) { return Take(static_cast<std::size_t>(Samples(seconds)), 0.0f); }

void MixAt(Take& target, const Take& source, double atSeconds, double gain) {
  // A negative time is clamped to the start, since casting it to an unsigned size would give a
  // huge offset.
  const auto offset = static_cast<std::size_t>(std::max(0, Samples(atSeconds)));
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(source[i] * gain);
}

void FoldInto(Take& take, std::size_t length) {
  if (take.size() <= length) {
    take.resize(length, 0.0f);
    return;
  }
  // Reads stay at or past `length` and writes below it, so one pass folds even a tail that wraps
  // several times: with length 4, samples 4 and 8 both land on sample 0.
  for (std::size_t i = length; i < take.size(); ++i) take[i % length] += take[i];
  take.resize(length);
}

Take Struck(double frequency, double seconds, const std::vector<Partial>& partials, double attack) {
  Take take = Silence(seconds);
  const int attackSamples = std::max(1, Samples(attack));
  for (const Partial& partial : partials) {
    const double hz = frequency * partial.ratio;
    // A partial at or above half the sample rate would alias to a false lower pitch. Marimba's 9.2
    // ratio on note 100 (2637 Hz) comes to about 24260 Hz and is left out.
    if (hz >= kRate / 2.0) continue;
    const double step = kTwoPi * hz / kRate;
    // `decay` is the time in seconds for the partial to fall to 1/e of its level.
    const double fall = 1.0 / (partial.decay * kRate);
    for (std::size_t i = 0; i < take.size(); ++i) {
      const double rise = std::min(1.0, static_cast<double>(i) / attackSamples);
      take[i] += static_cast<float>(partial.level * rise * std::exp(-static_cast<double>(i) * fall) *
                                    std::sin(step * static_cast<double>(i)));
    }
  }
  Edges(take, 0.0, std::min(0.03, seconds / 4));
  return take;
}

Take Marimba(double midiNote, double seconds) {
  return Struck(Frequency(midiNote), seconds, {{1.0, 1.0, 0.35}, {3.93, 0.18, 0.06}, {9.2, 0.05, 0.015}}, 0.003);
}

Take Bell(double midiNote, double seconds) {
  return Struck(Frequency(midiNote), seconds, {{1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {2.76, 0.2, 0.3}, {5.4, 0.08, 0.12}},
                0.002);
}

Take Kalimba(double midiNote, double seconds) {
  return Struck(Frequency(midiNote), seconds, {{1.0, 1.0, 0.5}, {5.9, 0.12, 0.04}, {2.0, 0.1, 0.2}}, 0.002);
}

Take Glide(double fromHz, double toHz, double seconds, double attack, double releaseShape) {
  Take take = Silence(seconds);
  double phase = 0;
  const double n = static_cast<double>(take.size());
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / n;
    // The glide is even in pitch, not in hertz: from 200 to 800 Hz it passes 400 at the midpoint.
    // Both frequencies must be above zero.
    const double hz = fromHz * std::pow(toHz / fromHz, t);
    // Phase is summed step by step because the frequency changes with every sample; computing it
    // from the current frequency and time would bend the pitch wrongly.
    phase += kTwoPi * hz / kRate;
    const double rise = std::min(1.0, static_cast<double>(i) / std::max(1.0, attack * kRate));
    const double fall = std::pow(1.0 - t, releaseShape);
    take[i] = static_cast<float>(rise * fall * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
  }
  return take;
}

Take Knock(Dice& dice, double resonanceHz, double seconds, double brightness) {
  Take take = Silence(seconds);
  // A two-pole resonator excited by a short burst of noise.
  const double radius = std::exp(-1.0 / (0.012 * kRate));
  const double theta = kTwoPi * resonanceHz / kRate;
  const double a1 = 2 * radius * std::cos(theta);
  const double a2 = -radius * radius;
  double y1 = 0;
  double y2 = 0;
  const int burst = Samples(0.003);
  for (std::size_t i = 0; i < take.size(); ++i) {
    // Each burst sample draws twice, first for the resonator and then for the click. Swapping or
    // skipping a draw changes the sound a seed gives.
    const double excite = static_cast<int>(i) < burst ? dice.Between(-1, 1) : 0.0;
    const double y = excite + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    const double click = static_cast<int>(i) < burst ? brightness * dice.Between(-1, 1) : 0.0;
    take[i] = static_cast<float>(y * 0.08 + click * 0.3);
  }
  Edges(take, 0.0, seconds / 3);
  return take;
}

void LowPass(Take& take, double cutoffHz) {
  // Alpha lies between 0 and 1 for a positive cutoff; 1000 Hz gives about 0.13, the share of the
  // gap to the input closed per sample.
  const double alpha = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
  double state = 0;
  for (float& sample : take) {
    state += alpha * (sample - state);
    sample = static_cast<float>(state);
  }
}

// A zero length skips its loop, so nothing is divided by zero. Both ramps give the outermost
// sample a gain of 0, and they multiply where they overlap in a short take.
void Edges(Take& take, double fadeIn, double fadeOut) {
  const auto in = static_cast<std::size_t>(Samples(fadeIn));
  const auto out = static_cast<std::size_t>(Samples(fadeOut));
  for (std::size_t i = 0; i < in && i < take.size(); ++i) take[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out && i < take.size(); ++i) {
    take[take.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

}  // namespace soundgen
