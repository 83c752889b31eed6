#pragma once

#include <cstdint>
#include <string>

#include "gameplay/seats/player_local.h"

namespace Kestrune::Ludo::Gameplay {

// A seat that this device hosts besides its user's: it signs in with a seat account of its own and
// joins the room of the device user's seat with a client that leaves the room's events to that seat.
class HostedSeat : public PlayerLocal {
 public:
  HostedSeat(GameplayManager& aManager, PlayerType aType);

  void connect() override;

 protected:
  // The seat account's custom id, fixed when the seat connects.
  virtual std::string _customId() const = 0;
  // The name and avatar under which its client enters the room.
  virtual void _connectClient(const std::string& aToken) = 0;

  std::string _userId;
  std::string _sessionTicket;

 private:
  // Taken when the seat first connects: a seat that comes back after a drop must sign in with the
  // account its actor in the room belongs to, whatever the counters say by then.
  std::string _account;
};

// How many seats of a kind this device has added in the match; each takes the next account.
struct SeatCounters {
  std::int32_t bots = 1;
  std::int32_t natives = 1;
  static SeatCounters& OfDevice();
};

}  // namespace Kestrune::Ludo::Gameplay
