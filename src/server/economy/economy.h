#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/backend/backend.h"
#include "server/economy/match_book.h"
#include "wire/realtime/value.h"

namespace server::economy {

// Balances, experience and statistics from the forwarded stream of the rooms, in the order the rooms
// applied it. Calls come one at a time; each takes the backend as its one caller for the moment.
class Economy {
 public:
  Economy(backend::Backend& backend, EconomySettings settings) : backend_(backend), book_(std::move(settings)) {}

  void Event(const RoomFacts& room, const Sender& sender, std::uint8_t code,
             const std::optional<wire::realtime::EventData>& data);
  // Of the forwarded writes only the room's "match over" matters here: it ends the rulings.
  void Property(const RoomFacts& room, const Sender& sender, std::int32_t target, const std::string& key,
                const wire::realtime::Value& value);
  // The match's room is gone, so nothing more can be ruled there.
  void Forget(const std::string& match) { book_.Forget(match); }

 private:
  backend::Backend& backend_;
  MatchBook book_;
};

}  // namespace server::economy
