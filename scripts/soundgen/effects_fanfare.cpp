#include "effects.h"

namespace soundgen {

namespace {

// Coins dropping into a purse: bright pings that tumble together and thin out.
Take CoinShower(std::uint64_t seed, double seconds, int count) {
  Dice dice(seed);
  Take take = Silence(seconds);
  double at = 0;
  for (int i = 0; i < count; ++i) {
    const double note = 96 + dice.Below(6);
    MixAt(take, Bell(note, 0.25), at, dice.Between(0.35, 0.7));
    at += dice.Between(0.03, 0.08) * (1.0 + i * 0.08);
  }
  return take;
}

Take Win() {
  // Up the major chord and a held chord under a sparkle.
  Take take = Arpeggio(Marimba, {67, 72, 76, 79}, 0.11, 0.5);
  Take chord = Arpeggio(Marimba, {72, 76, 79, 84}, 0.0, 1.2);
  MixAt(take, chord, 0.5, 0.8);
  MixAt(take, Arpeggio(Bell, {84, 88, 91, 96}, 0.06, 0.7), 0.5, 0.35);
  Edges(take, 0.0, 0.3);
  return take;
}

Take Lose() {
  // A gentle sigh downwards, ending on a soft major chord rather than a sour one.
  Take take = Arpeggio(Kalimba, {72, 71, 67, 64}, 0.2, 0.6);
  MixAt(take, Arpeggio(Kalimba, {60, 64, 67}, 0.0, 0.9), 0.8, 0.6);
  Edges(take, 0.0, 0.3);
  return take;
}

Take LevelUp() {
  Take take = Arpeggio(Marimba, {72, 74, 76, 77, 79, 81, 83}, 0.055, 0.3);
  MixAt(take, Arpeggio(Bell, {84, 88, 91}, 0.0, 0.9), 0.4, 0.6);
  return take;
}

Take Purchase() {
  Take take = Arpeggio(Bell, {88, 95}, 0.09, 0.45);
  MixAt(take, CoinShower(31, 0.4, 5), 0.12, 0.5);
  return take;
}

Take SlotWin() {
  Take take = Arpeggio(Bell, {79, 84, 88, 91, 96}, 0.08, 0.6);
  MixAt(take, CoinShower(32, 0.9, 14), 0.3, 0.6);
  Edges(take, 0.0, 0.2);
  return take;
}

// The reel's ratchet: evenly spaced ticks, folded so the loop never stutters.
Take Ratchet(std::uint64_t seed, int ticks, double seconds) {
  Dice dice(seed);
  Take take = Silence(seconds);
  for (int i = 0; i < ticks; ++i) {
    MixAt(take, Knock(dice, 2600, 0.04, 0.4), seconds * i / ticks, 0.8);
  }
  FoldInto(take, static_cast<std::size_t>(Samples(seconds)));
  return take;
}

}  // namespace

std::vector<Sound> FanfareSounds() {
  return {{"game-win", Win()},
          {"game-lose", Lose()},
          {"level-up", LevelUp()},
          {"balance-update", CoinShower(30, 0.7, 9)},
          {"purchase", Purchase()},
          {"slot-win", SlotWin()},
          {"reel-spin", Ratchet(33, 8, 0.48), true},
          {"reel-stop", Ratchet(34, 3, 0.48), true}};
}

}  // namespace soundgen
