#include "effects.h"

namespace soundgen {

Take Arpeggio(Take (*voice)(double, double), const std::vector<double>& notes, double spacing, double ring) {
  Take take;
  for (std::size_t i = 0; i < notes.size(); ++i) MixAt(take, voice(notes[i], ring), spacing * static_cast<double>(i));
  return take;
}

namespace {

// A soft wooden tap: the menus' buttons.
Take Click() {
  Take take = Marimba(84, 0.09);
  MixAt(take, Marimba(96, 0.05), 0.0, 0.25);
  return take;
}

// Two taps a fifth apart, quick: a switch flips.
Take Toggle() {
  Take take = Marimba(79, 0.08);
  MixAt(take, Marimba(86, 0.1), 0.055);
  return take;
}

// A panel rises: a small glide upwards with a chime on top.
Take Popup() {
  Take take = Glide(330, 660, 0.16, 0.01, 2.0);
  LowPass(take, 2500);
  MixAt(take, Kalimba(88, 0.3), 0.09, 0.6);
  return take;
}

// Back or close: the tap falling a fourth.
Take Close() {
  Take take = Marimba(81, 0.08);
  MixAt(take, Marimba(76, 0.12), 0.05);
  return take;
}

// A bubble rising to the surface: a message arrives.
Take Bubble() {
  Take take = Glide(500, 1100, 0.09, 0.004, 1.5);
  MixAt(take, Glide(700, 1500, 0.07, 0.003, 1.5), 0.085, 0.7);
  LowPass(take, 3000);
  return take;
}

}  // namespace

std::vector<Sound> InterfaceSounds() {
  return {
      {"click", Click()}, {"toggle", Toggle()}, {"popup", Popup()}, {"close", Close()}, {"chat-received", Bubble()}};
}

}  // namespace soundgen
