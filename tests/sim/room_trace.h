#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/rooms/room_observer.h"

namespace sim {

// The rooms as the service saw them: the last value of each token array, when each room last did
// anything, who left for good, and, when asked, every write and event as a line of JSON.
class RoomTrace final : public server::rooms::RoomObserver {
 public:
  struct Room {
    std::map<std::int32_t, std::vector<std::int32_t>> tokens;  // by actor
    std::map<std::int32_t, double> tokensSetAt;                // by actor, in simulated seconds
    double lastActivity = 0;
    int kills = 0;  // kill events raised in the room
  };

  // No file: nothing is written, the rooms are still followed.
  explicit RoomTrace(const std::optional<std::string>& file);

  // Starts a match: its first line, and times from here on.
  void BeginMatch(std::uint64_t seed, int variation, int seats, std::int32_t bet, int devices, double now);
  const Room* Find(const std::string& room) const;
  double LaunchedAt() const { return launchedAt_; }
  std::int32_t Bet() const { return bet_; }
  const std::map<std::string, Room>& Rooms() const { return rooms_; }

  void PropertySet(const std::string& room, std::int32_t target, const std::string& key,
                   const wire::realtime::Value& value, std::int64_t nowMs) override;
  void EventRaised(const std::string& room, std::int32_t actor, std::uint8_t code,
                   const std::optional<wire::realtime::EventData>& data, std::int64_t nowMs) override;
  void ActorGone(const std::string& room, std::int32_t actor, std::int64_t nowMs) override;

 private:
  void Write(const std::string& line);
  double Since(std::int64_t nowMs) const { return static_cast<double>(nowMs) / 1000.0 - launchedAt_; }

  std::optional<std::ofstream> out_;
  double launchedAt_ = 0;
  std::int32_t bet_ = 0;
  std::map<std::string, Room> rooms_;
};

}  // namespace sim
