#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/rooms/session.h"
#include "wire/realtime/messages.h"

namespace server::rooms {

struct Actor {
  std::int32_t number = 0;
  std::string userId;
  std::string nickname;
  wire::realtime::Properties properties;
  wire::realtime::ClientRole role = wire::realtime::ClientRole::User;
  std::optional<ClientAddress> client;  // none while inactive
  std::int64_t inactiveSinceMs = 0;
};

// One room's state. Actor numbers start at 1 and are never reused within the room.
class Room {
 public:
  Room(std::string name, std::string lobby, wire::realtime::RoomOptions options, std::uint64_t serial);

  const std::string& Name() const { return name_; }
  const std::string& Lobby() const { return lobby_; }
  const wire::realtime::RoomOptions& Options() const { return options_; }
  wire::realtime::RoomOptions& MutableOptions() { return options_; }
  std::uint64_t Serial() const { return serial_; }
  std::int32_t Master() const { return master_; }
  std::size_t ActorCount() const { return actors_.size(); }
  bool IsFull() const;
  bool IsEmpty() const { return actors_.empty(); }
  std::optional<std::int64_t> EmptySinceMs() const { return emptySinceMs_; }

  Actor& Add(const Session& session, const wire::realtime::ActorIntro& intro);
  Actor* Find(std::int32_t number);
  Actor* FindUser(const std::string& userId, bool inactiveOnly = false);
  std::vector<const Actor*> ActiveActors() const;
  // Every actor's user id by actor number, inactive ones included.
  std::map<std::int32_t, std::string> Members() const;
  void Deactivate(Actor& actor, std::int64_t nowMs);
  void Remove(std::int32_t number, std::int64_t nowMs);
  // Inactive actors whose time to live is over, removed.
  std::vector<Actor> Expire(std::int64_t nowMs);
  // Keeps an active user's client as master; otherwise the lowest-numbered one. True when it changed.
  bool ElectMaster();

  // Whether a random join with these wishes may land here.
  bool Matches(const wire::realtime::Properties& expected, std::uint8_t maxPlayers) const;

  // As `viewer` may see it: user ids only where the room publishes them, and always the viewer's own.
  wire::realtime::ActorSnapshot SnapshotOf(const Actor& actor, std::int32_t viewer) const;
  wire::realtime::RoomSnapshot Snapshot(std::int32_t viewer) const;

 private:
  std::string name_;
  std::string lobby_;
  wire::realtime::RoomOptions options_;
  std::uint64_t serial_;
  std::map<std::int32_t, Actor> actors_;
  std::int32_t nextNumber_ = 1;
  std::int32_t master_ = 0;
  std::optional<std::int64_t> emptySinceMs_;
};

}  // namespace server::rooms
