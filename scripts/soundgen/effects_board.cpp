#include <algorithm>
#include <cmath>

#include "effects.h"

namespace soundgen {

namespace {

// Clacks of a die in a wooden cup, `gap` seconds apart on average, each a little different.
void Rattle(Take& take, Dice& dice, double from, double to, double gap, double level) {
  for (double at = from; at < to; at += gap * dice.Between(0.6, 1.4)) {
    Take clack = Knock(dice, dice.Between(1800, 3200), 0.05, 0.5);
    MixAt(take, clack, at, level * dice.Between(0.55, 1.0));
  }
}

// The die lands: two knocks on the board, the second softer, and a low body thud under the first.
void Landing(Take& take, Dice& dice, double at) {
  MixAt(take, Knock(dice, 1400, 0.08, 0.3), at, 1.0);
  MixAt(take, Glide(180, 120, 0.08, 0.002, 2.0), at, 0.5);
  MixAt(take, Knock(dice, 1650, 0.06, 0.2), at + 0.09, 0.55);
}

Take DiceRoll() {
  Dice dice(11);
  Take take = Silence(0.85);
  Rattle(take, dice, 0.0, 0.55, 0.045, 0.8);
  Landing(take, dice, 0.6);
  return take;
}

Take DiceShakeStart() {
  Dice dice(12);
  Take take = Silence(0.3);
  // The shake gathers pace: gaps shrink towards those of the loop that follows.
  double at = 0;
  for (double gap = 0.11; at < 0.28; gap = std::max(0.045, gap * 0.8)) {
    MixAt(take, Knock(dice, dice.Between(1800, 3200), 0.05, 0.5), at, 0.8 * dice.Between(0.55, 1.0));
    at += gap;
  }
  return take;
}

Take DiceShakeLoop() {
  Dice dice(13);
  constexpr double kLength = 0.6;
  Take take = Silence(kLength);
  Rattle(take, dice, 0.0, kLength - 0.03, 0.045, 0.8);
  FoldInto(take, static_cast<std::size_t>(Samples(kLength)));
  return take;
}

Take DiceShakeEnd() {
  Dice dice(14);
  Take take = Silence(0.45);
  Rattle(take, dice, 0.0, 0.12, 0.045, 0.8);
  Landing(take, dice, 0.2);
  return take;
}

// A hop: a short springy rise with a soft pad of a landing.
Take Hop() {
  Take take = Glide(260, 520, 0.11, 0.004, 1.2);
  LowPass(take, 2200);
  MixAt(take, Glide(140, 90, 0.05, 0.002, 2.0), 0.1, 0.5);
  return take;
}

// The struck pawn is sent home: a slide whistle falling.
Take Tumble() {
  Take take = Glide(880, 220, 0.55, 0.02, 1.4);
  LowPass(take, 2000);
  return take;
}

// The strike itself: a round bonk with a wooden knock on top.
Take Bonk() {
  Dice dice(21);
  Take take = Glide(320, 110, 0.22, 0.002, 1.8);
  MixAt(take, Knock(dice, 900, 0.1, 0.6), 0.0, 0.9);
  return take;
}

}  // namespace

std::vector<Sound> BoardSounds() {
  return {
      {"dice-roll", DiceRoll()},
      {"dice-shake-start", DiceShakeStart()},
      {"dice-shake-loop", DiceShakeLoop(), true},
      {"dice-shake-end", DiceShakeEnd()},
      {"character-move", Hop()},
      {"character-die", Tumble()},
      {"character-kill", Bonk()},
      // Your turn: a friendly rising third that still reads when it repeats each second.
      {"player-turn", Arpeggio(Marimba, {79, 83}, 0.12, 0.35)},
      {"player-join", Arpeggio(Kalimba, {72, 76, 79}, 0.08, 0.35)},
      {"player-left", Arpeggio(Kalimba, {76, 69}, 0.11, 0.4)},
      {"pawn-safe", Arpeggio(Bell, {76, 80}, 0.05, 0.55)},
      {"roll-six", Arpeggio(Bell, {72, 76, 79, 84}, 0.07, 0.5)},
      {"home", Arpeggio(Marimba, {72, 76, 79, 84, 88}, 0.075, 0.6)},
      {"get-xp", Arpeggio(Bell, {88, 91, 95, 100}, 0.045, 0.35)},
  };
}

}  // namespace soundgen
