#pragma once

#include <string>

#include "synth.h"

namespace soundgen {

// A stereo loop: both channels the same length, which is the loop's.
struct Piece {
  std::string name;
  Take left;
  Take right;
};

// Warm and unhurried, for the lobby.
Piece LobbyMusic();
// Brighter and bouncier, for the board.
Piece MatchMusic();

// The voices the pieces are played with, beside the struck ones of synth.h.
Take Pad(double midiNote, double seconds);
Take Bass(double midiNote, double seconds);
Take Shaker(Dice& dice, double seconds);
Take Kick();
Take Brush(Dice& dice);
// A small room around a stereo loop, wrapped so that the loop's end rings into its start.
void Room(Piece& piece, double wet);

}  // namespace soundgen
