#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

// One sound as it is written: its file name and whether it is a loop, which must run on seamlessly.
struct Sound {
  std::string name;
  Take take;
  bool loop = false;
};

// The taps and chimes of the menus.
std::vector<Sound> InterfaceSounds();
// The dice, the pawns and the seats at the board.
std::vector<Sound> BoardSounds();
// Rewards and the end of a match.
std::vector<Sound> FanfareSounds();

// A chord or run of struck notes: each note `spacing` seconds after the one before.
Take Arpeggio(Take (*voice)(double, double), const std::vector<double>& notes, double spacing, double ring);

}  // namespace soundgen
