#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/rooms/in_process_host.h"

namespace sim {

enum class Mode : std::uint8_t { Online, Local, Computer };
enum class Variation : std::uint8_t { Classic = 1, Master = 2, Quick = 3 };

// What happens to a device's network or its player at a moment of the match.
enum class FaultKind : std::uint8_t {
  ShortDrop,  // the link goes and the device rejoins within its attempts
  LongDrop,   // the link stays gone past every rejoin attempt
  Quit,       // the player leaves the match screen with the exit button
};

// When a fault strikes: a time after the table is seated, or the first moment of a kind.
enum class FaultMoment : std::uint8_t {
  Seating,     // before the table is full
  AfterStart,  // at a drawn time into play
  MidMove,     // while a pawn of the match walks on that device
  AfterKill,   // right after a kill is shown, before the next turn
};

struct Fault {
  FaultKind kind = FaultKind::ShortDrop;
  FaultMoment moment = FaultMoment::AfterStart;
  int device = 0;
  bool onMaster = false;     // strikes whichever device holds the room's master seat at that moment
  double afterSeconds = 0;   // for AfterStart
  double outageSeconds = 0;  // for drops: how long the network stays gone
};

struct DeviceSetup {
  server::rooms::LinkDelays delays;
  double frameSeconds = 1.0 / 60;
  double launchDelay = 0;        // seconds after the first device presses Play
  double dawdleChance = 0;       // of each chance to act, the share the player lets pass
  double reactionSeconds = 0.5;  // longest time the player takes to tap
};

// Everything one seed decides about a match.
struct Scenario {
  std::uint64_t seed = 0;
  Mode mode = Mode::Computer;
  Variation variation = Variation::Classic;
  int seats = 2;
  std::vector<DeviceSetup> devices;
  std::vector<Fault> faults;
};

Scenario ScenarioFor(std::uint64_t seed, bool withFaults);
std::string Describe(const Scenario& scenario);
const char* NameOf(Mode mode);
const char* NameOf(Variation variation);
const char* NameOf(FaultKind kind);
const char* NameOf(FaultMoment moment);

}  // namespace sim
