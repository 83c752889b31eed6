#pragma once

#include <string_view>

#include "engine/core/runtime.h"

namespace bench {

// What a measuring program asks of the game it drives, on the runtime current at the call: which screen
// shows, and the taps a player gives.
bool LoginShown(engine::Runtime& runtime);
bool LobbyShown(engine::Runtime& runtime);
bool MatchShown(engine::Runtime& runtime);
bool MatchStarted(engine::Runtime& runtime);
bool EndShown(engine::Runtime& runtime);
// The button's own click, as a tap on it raises it; false when there is no such button.
bool Click(engine::Runtime& runtime, std::string_view id);
bool Choose(engine::Runtime& runtime, std::string_view toggleId);
// From the lobby: the computer tile, the seats asked for, Play.
bool LaunchComputerMatch(engine::Runtime& runtime, int seats);
// From the end screen back to the lobby.
void LeaveEndScreen(engine::Runtime& runtime);

}  // namespace bench
