/*
 * Declares a seat without a connection of its own. Its id, name and avatar are copied from the
 * actor by connect(), while role and activity are read from the room at each call.
 */
#pragma once

#include <string>

#include "gameplay/seats/player.h"

namespace platform::realtime {
// A forward declaration is enough here, since the header only uses a pointer to the type.
struct RoomActor;
}

namespace Kestrune::Ludo::Gameplay {

// A seat that another device hosts: a view of its actor in the room of the device user's seat, read
// from and written through that seat's client.
class PlayerRemote : public Player {
 public:
  explicit PlayerRemote(GameplayManager& aManager) : Player(&aManager, PlayerType::Remote) {}

  void SetTeam(Gameplay::Team team) override;
  void SetCorner(Gameplay::Corner corner) override;

  bool IsMaster() const override;
  bool IsLocal() const override;
  bool IsActive() const override;
  std::string UserId() const override { return _userId; }
  std::string Nickname() const override { return _nickname; }
  std::string Avatar() const override { return _avatar; }

  void connect() override;
  // With no client of its own, the seat has nothing to close, service or send room operations
  // through.
  void disconnect() override {}
  void update() override {}
  void createGame(GameType, std::uint8_t, std::int32_t, std::int16_t) override {}
  void joinGame(const std::string&) override {}
  void findGame(GameType, std::uint8_t, std::int32_t) override {}
  void rejoinGame(const std::string&) override {}

 protected:
  const wire::realtime::Properties* _actorProperties() const override;
  void _writeProperty(std::string_view key, const wire::realtime::Value& value, bool forward) override;
  // None until the matching setter has run on this seat.
  Gameplay::Team _absentTeam() const override { return _cachedTeam; }
  Gameplay::Corner _absentCorner() const override { return _cachedCorner; }

 private:
  const platform::realtime::RoomActor* _actor() const;

  // Empty until connect() finds the actor; the copies stay readable after it has left the room.
  std::string _avatar;
  std::string _nickname;
  std::string _userId;
  Gameplay::Team _cachedTeam = Gameplay::Team::None;
  Gameplay::Corner _cachedCorner = Gameplay::Corner::None;
};

}  // namespace Kestrune::Ludo::Gameplay
