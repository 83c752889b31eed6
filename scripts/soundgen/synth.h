#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// A mono take: samples at kRate.
using Take = std::vector<float>;

// A seeded generator whose numbers are the same on every machine and standard library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next();
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  int Below(int count) { return static_cast<int>(Unit() * count); }

 private:
  std::uint64_t state_;
};

double Frequency(double midiNote);
int Samples(double seconds);
Take Silence(double seconds);

// Adds `source` into `target` from `atSeconds`, scaled; the target grows to fit.
void MixAt(Take& target, const Take& source, double atSeconds, double gain = 1.0);
// Adds the part past `length` samples back onto the start, so a loop's tails ring across its seam.
void FoldInto(Take& take, std::size_t length);

// The struck partials of a mallet or bell: each partial a ratio of the fundamental with its own
// level and decay time.
struct Partial {
  double ratio;
  double level;
  double decay;
};
Take Struck(double frequency, double seconds, const std::vector<Partial>& partials, double attack = 0.002);
Take Marimba(double midiNote, double seconds);
Take Bell(double midiNote, double seconds);
Take Kalimba(double midiNote, double seconds);
// A sine whose pitch glides from one frequency to another, with a smooth rise and fall.
Take Glide(double fromHz, double toHz, double seconds, double attack, double releaseShape);
// A short knock of filtered noise ringing at a resonance, like wood striking wood.
Take Knock(Dice& dice, double resonanceHz, double seconds, double brightness);

// A gentle low-pass of one pole; `cutoffHz` above a few kHz barely touches the sound.
void LowPass(Take& take, double cutoffHz);
// A fade-in and fade-out of the given lengths, so that no take starts or stops with a click.
void Edges(Take& take, double fadeIn, double fadeOut);

}  // namespace soundgen
