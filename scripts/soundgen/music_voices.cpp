#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "music.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rises over `attack`, holds, and dies away over `release` at the end of the note.
double Envelope(std::size_t i, std::size_t size, double attack, double release) {
  const double t = static_cast<double>(i) / kRate;
  const double left = static_cast<double>(size - i) / kRate;
  return std::min({1.0, t / attack, left / release});
}

// Feedback comb of the room, as in the classic Schroeder design, darkened a little on each pass.
class Comb {
 public:
  Comb(std::size_t length, float feedback, float damp) : line_(length), feedback_(feedback), damp_(damp) {}
  float Step(float input) {
    const float out = line_[at_];
    filtered_ = out * (1 - damp_) + filtered_ * damp_;
    line_[at_] = input + filtered_ * feedback_;
    at_ = (at_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
  float feedback_;
  float damp_;
  float filtered_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : line_(length) {}
  float Step(float input) {
    const float delayed = line_[at_];
    line_[at_] = input + delayed * 0.5f;
    at_ = (at_ + 1) % line_.size();
    return delayed - input;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
};

Take Reverberate(const Take& dry, int spread) {
  const auto offset = static_cast<std::size_t>(spread);
  std::array<Comb, 4> combs{Comb(1116 + offset, 0.8f, 0.3f), Comb(1188 + offset, 0.8f, 0.3f),
                            Comb(1277 + offset, 0.8f, 0.3f), Comb(1356 + offset, 0.8f, 0.3f)};
  std::array<AllPass, 2> passes{AllPass(556 + offset), AllPass(441 + offset)};
  Take wet(dry.size());
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float sum = 0;
    for (Comb& comb : combs) sum += comb.Step(dry[i] * 0.25f);
    for (AllPass& pass : passes) sum = pass.Step(sum);
    wet[i] = sum;
  }
  return wet;
}

}  // namespace

Take Pad(double midiNote, double seconds) {
  Take take = Silence(seconds);
  const double base = Frequency(midiNote);
  for (double detune : {-0.004, 0.0, 0.005}) {
    const double hz = base * (1 + detune);
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
      const double step = kTwoPi * hz * harmonic / kRate;
      const double level = 0.3 / harmonic / harmonic;
      for (std::size_t i = 0; i < take.size(); ++i) {
        take[i] += static_cast<float>(level * std::sin(step * static_cast<double>(i) + harmonic * detune * 900));
      }
    }
  }
  for (std::size_t i = 0; i < take.size(); ++i) take[i] *= static_cast<float>(Envelope(i, take.size(), 0.5, 0.9));
  LowPass(take, 1400);
  return take;
}

Take Bass(double midiNote, double seconds) {
  Take take = Struck(Frequency(midiNote), seconds, {{1.0, 1.0, 0.6}, {2.0, 0.25, 0.25}, {3.0, 0.08, 0.1}}, 0.006);
  LowPass(take, 900);
  return take;
}

Take Shaker(Dice& dice, double seconds) {
  Take take = Silence(seconds);
  float previous = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const auto noise = static_cast<float>(dice.Between(-1, 1));
    const double t = static_cast<double>(i) / kRate;
    // The difference of neighbours keeps the hiss high and light, away from the voices.
    take[i] = (noise - previous) * static_cast<float>(std::min(1.0, t / 0.008) * std::exp(-t / 0.025)) * 0.3f;
    previous = noise;
  }
  return take;
}

Take Kick() {
  Take take = Glide(120, 48, 0.22, 0.002, 2.5);
  LowPass(take, 400);
  return take;
}

Take Brush(Dice& dice) {
  Take take = Shaker(dice, 0.14);
  LowPass(take, 5000);
  return take;
}

void Room(Piece& piece, double wet) {
  // Two passes of the loop through the room, keeping the second: the room then already holds the
  // echoes of the loop's end when its start comes round again.
  for (Take* channel : {&piece.left, &piece.right}) {
    Take twice = *channel;
    twice.insert(twice.end(), channel->begin(), channel->end());
    const Take echoes = Reverberate(twice, channel == &piece.left ? 0 : 23);
    for (std::size_t i = 0; i < channel->size(); ++i) {
      (*channel)[i] += static_cast<float>(wet * echoes[channel->size() + i]);
    }
  }
}

}  // namespace soundgen
