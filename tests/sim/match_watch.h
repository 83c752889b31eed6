#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sim/findings.h"
#include "sim/room_trace.h"
#include "sim/sim_device.h"

namespace Kestrune::Ludo::Gameplay {
class GameplayManager;
}

namespace sim {

// What one device showed of its match, checked frame by frame against its rules engine and the room.
class MatchWatch {
 public:
  MatchWatch(SimDevice& device, int index, const RoomTrace& trace, Findings& findings);

  // After each frame of the device.
  void Observe();
  // Once the device has left its match.
  void Finish();

  const std::string& Room() const { return room_; }
  bool Seated() const { return seated_; }
  bool LocalSeatIsMaster() const;
  // Each ranked actor's rank and reward as this device's end screen had them.
  const std::map<int, std::pair<int, int>>& Ranks() const { return ranks_; }
  int LocalActor() const { return localActor_; }
  bool Ended() const { return ended_; }
  // Whether the rules have ranked this device's player: from then on it leaves a finished match.
  bool LocalRanked() const { return localRanked_; }
  // The turn and the animation queue as they stand, for a report on a table that stopped.
  std::string State() const;

 private:
  void Attach(Kestrune::Ludo::Gameplay::GameplayManager& gameplay);
  void CheckBoardAtRest();
  void CheckAgreesWithRoom();
  void CheckKillsShown();
  std::string Where() const;

  SimDevice& device_;
  int index_;
  const RoomTrace& trace_;
  Findings& findings_;
  const Kestrune::Ludo::Gameplay::GameplayManager* watched_ = nullptr;
  std::vector<engine::Subscription> subscriptions_;
  std::string room_;
  int localActor_ = 0;
  bool seated_ = false;
  bool ended_ = false;
  bool localRanked_ = false;
  std::map<int, int> killsSeenOf_;          // by the victim's actor
  std::map<int, int> killsGoneWithVictim_;  // kills not shown yet when their victim left
  std::string killNotes_;                   // each kill's actors and whether this device had seats for them
  std::optional<double> boardWrongSince_;
  std::map<int, double> tokensWrongSince_;  // by actor
  std::map<int, std::pair<int, int>> ranks_;
};

}  // namespace sim
