/*
 * Gives the rules a seat that needs no engine or connection. What the Player base writes lands in
 * a plain map and is read back from the same map, while the calls that would connect or enter a
 * room do nothing.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/seats/player.h"

namespace gameplay_testing {

namespace lg = Kestrune::Ludo::Gameplay;

// A seat whose actor lives in memory, for the rules that read positions alone.
class MemorySeat : public lg::Player {
 public:
  // Seats that share a test need different ids, because the user id comes from it.
  explicit MemorySeat(lg::Corner corner, std::vector<std::int32_t> tokens = {0, 0, 0, 0},
                      std::vector<std::int32_t> rolls = {}, std::int32_t id = 0);

  MemorySeat& WithKills(std::int32_t kills);
  MemorySeat& WithJoint(std::size_t slot, lg::JointToken joint);

  bool IsMaster() const override { return false; }
  bool IsLocal() const override { return true; }
  bool IsActive() const override { return true; }
  // Id 2 gives "seat-2", which also serves as the nickname.
  std::string UserId() const override { return "seat-" + std::to_string(Id()); }
  std::string Nickname() const override { return UserId(); }
  std::string Avatar() const override { return {}; }
  void connect() override {}
  void disconnect() override {}
  void update() override {}
  void createGame(lg::GameType, std::uint8_t, std::int32_t, std::int16_t) override {}
  void joinGame(const std::string&) override {}
  void findGame(lg::GameType, std::uint8_t, std::int32_t) override {}
  void rejoinGame(const std::string&) override {}

  wire::realtime::Properties properties;

 protected:
  // Points at the live map, so a later write shows at once.
  const wire::realtime::Properties* _actorProperties() const override { return &properties; }
  // A repeated key overwrites the old value, and the forward flag is ignored because there is no
  // room to send to.
  void _writeProperty(std::string_view key, const wire::realtime::Value& value, bool /*forward*/) override {
    properties[std::string(key)] = value;
  }
};

}  // namespace gameplay_testing
