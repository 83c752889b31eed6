#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "wire/realtime/messages.h"

namespace platform::realtime {

struct RoomActor {
  std::int32_t number = -1;  // -1 outside a room
  std::string userId;
  std::string nickname;
  wire::realtime::Properties properties;
  bool inactive = false;
};

// A client's copy of its room, kept up to date by the room's events and by the client's own writes.
class RoomView {
 public:
  RoomView(const wire::realtime::RoomSnapshot& snapshot, std::int32_t ownActor);

  const std::string& Name() const { return name_; }
  const std::string& Lobby() const { return lobby_; }
  std::size_t PlayerCount() const { return actors_.size(); }  // inactive actors count too
  std::uint8_t MaxPlayers() const { return options_.maxPlayers; }
  bool IsOpen() const { return options_.open; }
  bool IsVisible() const { return options_.visible; }
  const wire::realtime::RoomOptions& Options() const { return options_; }
  const wire::realtime::Properties& CustomProperties() const { return options_.properties; }
  std::int32_t MasterClientId() const { return master_; }
  std::int32_t OwnActor() const { return ownActor_; }
  const std::map<std::int32_t, RoomActor>& Actors() const { return actors_; }
  const RoomActor* FindActor(std::int32_t number) const;
  RoomActor* FindActor(std::int32_t number);

  // A write: to the room's properties for actor 0; a null value removes the key.
  void SetProperty(std::int32_t actor, const std::string& key, const wire::realtime::Value& value);
  void SetFlags(std::optional<bool> open, std::optional<bool> visible);
  void Apply(const wire::realtime::Reply& event);

 private:
  void Upsert(const wire::realtime::ActorSnapshot& actor);

  std::string name_;
  std::string lobby_;
  wire::realtime::RoomOptions options_;
  std::map<std::int32_t, RoomActor> actors_;
  std::int32_t master_ = 0;
  std::int32_t ownActor_ = 0;
};

void SetOrErase(wire::realtime::Properties& table, const std::string& key, const wire::realtime::Value& value);

}  // namespace platform::realtime
