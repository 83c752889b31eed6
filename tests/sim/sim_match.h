#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/findings.h"
#include "sim/match_watch.h"
#include "sim/room_trace.h"
#include "sim/scenario.h"
#include "sim/sim_device.h"
#include "support/stand_in/stand_in_world.h"

namespace sim {

// One seed's match: fresh stand-in services and devices, from the first scene to the lobby after
// the match, with the scenario's faults struck at their moments.
class SimMatch {
 public:
  SimMatch(const Scenario& scenario, RoomTrace& trace);
  ~SimMatch();
  SimMatch(const SimMatch&) = delete;
  SimMatch& operator=(const SimMatch&) = delete;

  Findings Run();
  // How far the match's clock got, in seconds since the first frame.
  double SimulatedSeconds() const { return now_; }

 private:
  struct Lobby {
    std::int64_t serverCoins = 0;
    std::size_t timers = 0;
  };
  struct Strike {
    Fault fault;
    bool struck = false;
    std::optional<double> restoreAt;  // when a dropped network comes back
    int device = -1;
    // Where a short drop found its device: the room and the actor it must come back as.
    std::string room;
    int actor = 0;
  };

  // The device whose frame is due first takes it; the others wait for it.
  void StepOnce();
  bool RunUntil(double limit, const std::function<bool()>& done);
  bool All(Stage stage) const;
  void Launch();
  void StrikeFaults();
  bool MomentCame(const Strike& strike, int device) const;
  void Hit(Strike& strike, int device);
  void CheckTablesMove();
  void CheckAfterReturn();
  void CheckRanksAgree();
  void CheckRejoins();
  Lobby Measure(SimDevice& device);

  const Scenario& scenario_;
  RoomTrace& trace_;
  testing_support::StandInWorld world_;
  std::vector<std::unique_ptr<SimDevice>> devices_;
  std::vector<std::unique_ptr<MatchWatch>> watches_;
  std::vector<Lobby> before_;
  std::vector<std::optional<double>> launchAt_;
  std::vector<Strike> strikes_;
  std::vector<bool> quitter_;         // left the match before its end
  std::vector<bool> leftUnfinished_;  // and before the rules had ranked them
  Findings findings_;
  double now_ = 0;
  std::optional<double> seatedAt_;
  bool stalled_ = false;
};

}  // namespace sim
