#include "music.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

struct Chord {
  double bass;                // root, low
  std::vector<double> tones;  // the voicing, middle register
};

// Where the piece stands: tempo and length, and the stereo mix that every part adds into.
class Score {
 public:
  Score(std::string name, double bpm, int bars) : beat_(60.0 / bpm), bars_(bars) { piece_.name = std::move(name); }
  double Beat() const { return beat_; }
  double Bar() const { return 4 * beat_; }
  int Bars() const { return bars_; }
  // Adds a voice at a beat, panned from -1 (left) to 1 (right).
  void Add(const Take& take, double beat, double gain, double pan) {
    const double angle = (pan + 1) * 0.25 * 3.14159265358979;
    MixAt(piece_.left, take, beat * beat_, gain * std::cos(angle));
    MixAt(piece_.right, take, beat * beat_, gain * std::sin(angle));
  }
  Piece Finish(double room) {
    const auto length = static_cast<std::size_t>(Samples(bars_ * Bar()));
    FoldInto(piece_.left, length);
    FoldInto(piece_.right, length);
    Room(piece_, room);
    return std::move(piece_);
  }

 private:
  double beat_;
  int bars_;
  Piece piece_;
};

// The chord tone a third or so away from the last note, up or down at random but drawn back
// towards `home` when the tune has wandered off, so the line moves without straying.
double NextChordTone(Dice& dice, const Chord& chord, double last, double home) {
  bool up = dice.Below(2) == 0;
  if (last > home + 7) up = false;
  if (last < home - 3) up = true;
  double above = 1e9;
  double below = -1e9;
  for (double tone : chord.tones) {
    for (double candidate : {tone, tone + 12, tone + 24}) {
      if (candidate < home - 5 || candidate > home + 14) continue;
      if (candidate > last) above = std::min(above, candidate);
      if (candidate < last) below = std::max(below, candidate);
    }
  }
  if (up && above < 1e9) return above;
  if (below > -1e9) return below;
  return above < 1e9 ? above : last;
}

// A tune over the chords: strong beats move to a neighbouring tone of the chord, the
// notes between step through the scale, and the last bar rests on `home`, a note that leads back
// into the first bar.
std::vector<std::pair<double, double>> Tune(Dice& dice, const std::vector<Chord>& chords, int firstBar, int bars,
                                            const std::vector<double>& scale, double home, bool endHome) {
  static const std::vector<std::vector<double>> kRhythms = {{0, 1, 2, 3},   {0, 1.5, 2, 3},   {0, 0.5, 1, 2},
                                                            {0, 2, 2.5, 3}, {0, 1, 1.5, 2.5}, {0}};
  std::vector<std::pair<double, double>> notes;
  double last = home;
  for (int bar = firstBar; bar < firstBar + bars; ++bar) {
    const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
    const bool closing = endHome && bar == firstBar + bars - 1;
    const auto& rhythm = closing ? kRhythms.back() : kRhythms[static_cast<std::size_t>(dice.Below(5))];
    for (double at : rhythm) {
      double pitch = last;
      if (closing && at == 0) {
        pitch = home;
      } else if (std::fmod(at, 2.0) == 0) {
        pitch = NextChordTone(dice, chord, last, home);
      } else {
        auto near = std::min_element(scale.begin(), scale.end(),
                                     [last](double a, double b) { return std::abs(a - last) < std::abs(b - last); });
        auto index = near - scale.begin() + (dice.Below(2) == 0 ? -1 : 1) * (1 + dice.Below(2));
        index = std::clamp<long>(index, 0, static_cast<long>(scale.size()) - 1);
        pitch = scale[static_cast<std::size_t>(index)];
      }
      notes.emplace_back(bar * 4 + at, pitch);
      last = pitch;
    }
  }
  return notes;
}

// Sixteen bars in the form A B A C: the opening four bars come back halfway, and the last four find
// their way home, so the loop's end leads into its beginning.
std::vector<std::pair<double, double>> Melody(std::uint64_t seed, const std::vector<Chord>& perBar,
                                              const std::vector<double>& scale, double home) {
  Dice first(seed);
  Dice second(seed + 1);
  auto tune = Tune(first, perBar, 0, 8, scale, home, false);
  std::vector<std::pair<double, double>> again;
  for (const auto& [beat, pitch] : tune) {
    if (beat < 16) again.emplace_back(beat + 32, pitch);
  }
  auto ending = Tune(second, perBar, 12, 4, scale, home, true);
  tune.insert(tune.end(), again.begin(), again.end());
  tune.insert(tune.end(), ending.begin(), ending.end());
  return tune;
}

void PlayTune(Score& score, const std::vector<std::pair<double, double>>& notes, Take (*voice)(double, double),
              double gain, double pan) {
  for (const auto& [beat, pitch] : notes) score.Add(voice(pitch, 1.2), beat, gain, pan);
}

std::vector<double> Scale(const std::vector<double>& degrees, double low, double high) {
  std::vector<double> notes;
  for (double octave = -24; octave <= 24; octave += 12) {
    for (double degree : degrees) {
      if (degree + octave >= low && degree + octave <= high) notes.push_back(degree + octave);
    }
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

}  // namespace

Piece LobbyMusic() {
  // F major at an easy walk: Fmaj7, Dm7, Gm7, C7sus, two bars each, played twice.
  const std::vector<Chord> chords = {
      {41, {57, 60, 64, 65}}, {38, {57, 60, 62, 65}}, {43, {58, 62, 65, 67}}, {36, {58, 60, 65, 67}}};
  std::vector<Chord> perBar;
  for (const Chord& chord : chords) perBar.insert(perBar.end(), 2, chord);
  Score score("music-lobby", 92, 16);
  for (int bar = 0; bar < score.Bars(); ++bar) {
    const Chord& chord = perBar[static_cast<std::size_t>(bar) % perBar.size()];
    if (bar % 2 == 0) {
      for (std::size_t i = 0; i < chord.tones.size(); ++i) {
        score.Add(Pad(chord.tones[i], 2 * score.Bar() + 0.6), bar * 4.0, 0.16, i % 2 == 0 ? -0.5 : 0.5);
      }
    }
    score.Add(Bass(chord.bass, 1.4), bar * 4.0, 0.55, 0);
    score.Add(Bass(chord.bass + 7, 0.9), bar * 4.0 + 2.5, 0.35, 0);
    // Soft chords off the beat, like a hand on a piano in the shade.
    for (double beat : {1.5, 3.0}) {
      for (double tone : chord.tones) score.Add(Kalimba(tone + 12, 0.5), bar * 4.0 + beat, 0.07, 0.3);
    }
  }
  const auto scale = Scale({65, 67, 69, 72, 74}, 62, 84);
  PlayTune(score, Melody(101, perBar, scale, 72), Marimba, 0.32, -0.2);
  return score.Finish(0.22);
}

Piece MatchMusic() {
  // G major with a skip in its step: G, Em, C, D, two bars each, played twice.
  const std::vector<Chord> chords = {
      {43, {59, 62, 67, 71}}, {40, {59, 64, 67, 71}}, {36, {60, 64, 67, 72}}, {38, {62, 66, 69, 72}}};
  std::vector<Chord> perBar;
  for (const Chord& chord : chords) perBar.insert(perBar.end(), 2, chord);
  Score score("music-match", 112, 16);
  Dice hands(201);
  for (int bar = 0; bar < score.Bars(); ++bar) {
    const Chord& chord = perBar[static_cast<std::size_t>(bar) % perBar.size()];
    if (bar % 2 == 0) {
      for (std::size_t i = 0; i < chord.tones.size(); ++i) {
        score.Add(Pad(chord.tones[i] - 12, 2 * score.Bar() + 0.4), bar * 4.0, 0.09, i % 2 == 0 ? -0.6 : 0.6);
      }
    }
    // A bouncing bass: root, octave, fifth.
    score.Add(Bass(chord.bass, 0.5), bar * 4.0, 0.55, 0);
    score.Add(Bass(chord.bass + 12, 0.35), bar * 4.0 + 1.5, 0.3, 0);
    score.Add(Bass(chord.bass + 7, 0.5), bar * 4.0 + 2, 0.45, 0);
    score.Add(Kick(), bar * 4.0, 0.35, 0);
    score.Add(Kick(), bar * 4.0 + 2, 0.28, 0);
    score.Add(Brush(hands), bar * 4.0 + 1, 0.5, 0.2);
    score.Add(Brush(hands), bar * 4.0 + 3, 0.5, 0.2);
    for (int eighth = 0; eighth < 8; ++eighth) {
      score.Add(Shaker(hands, 0.08), bar * 4.0 + eighth * 0.5, eighth % 2 == 0 ? 0.28 : 0.18, 0.55);
    }
    // The marimba's little figure up the chord.
    for (int step = 0; step < 4; ++step) {
      score.Add(Marimba(chord.tones[static_cast<std::size_t>(step)], 0.4), bar * 4.0 + step * 0.5 + 0.5, 0.1, -0.55);
    }
  }
  const auto scale = Scale({67, 69, 71, 74, 76}, 64, 86);
  PlayTune(score, Melody(211, perBar, scale, 74), Kalimba, 0.3, 0.15);
  return score.Finish(0.18);
}

}  // namespace soundgen
