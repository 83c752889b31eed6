#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "server/economy/economy_settings.h"
#include "server/economy/match_payloads.h"

namespace server::economy {

// The room a forwarded event happened in, as the room service saw it then.
struct RoomFacts {
  std::string match;  // one room, once: no other room of any run shares it
  std::int32_t master = 0;
  std::map<std::int32_t, std::string> members;  // actor number to user id
  std::optional<std::int32_t> bet;              // the room's bet property, when it is a 32-bit number
};

struct Sender {
  std::int32_t actor = 0;
  std::string userId;
};

// What one accepted event does to one account. `source` names it for good, so that it is applied once.
struct Stake {
  std::string account;
  std::int64_t coins = 0;
  std::int32_t seats = 0;
  std::string source;
};
struct Reward {
  std::string account;
  std::int64_t coins = 0;
  std::int32_t rank = 0;
  std::int32_t seats = 0;
  std::string source;
};
struct Experience {
  std::string account;
  std::int64_t points = 0;
};
struct GemCharge {
  std::string account;
  std::int64_t gems = 0;
  std::string source;
};
using Decision = std::variant<Stake, Reward, Experience, GemCharge>;

// Which forwarded events a match accepts. Stakes and rulings come from the room's master alone, for
// accounts that sit in the room, at the room's bet; gems are charged only to the sender's own
// account; the rewards of a match never add up to more than its pot, the stakes it took.
class MatchBook {
 public:
  explicit MatchBook(EconomySettings settings) : settings_(std::move(settings)) {}

  // None when the event is refused or changes no account.
  std::optional<Decision> Accept(const RoomFacts& room, const Sender& sender, const MatchEvent& event);
  // The room's master wrote that the match is over: no ruling is taken after it.
  void Over(const RoomFacts& room, const Sender& sender);
  // Its room is closed: the match takes nothing more, and is no longer kept.
  void Forget(const std::string& match) { matches_.erase(match); }

 private:
  struct Seat {
    bool ranked = false;
    bool rankExperience = false;
    std::int64_t undos = 0;
    std::int64_t powerUps = 0;
  };
  struct Match {
    std::int32_t bet = 0;
    std::int32_t seats = 0;
    bool counts = false;
    bool over = false;
    std::int64_t paid = 0;
    std::set<std::int32_t> ranks;
    std::map<std::string, Seat> seated;
  };

  std::optional<Decision> TakeSeat(const RoomFacts& room, const PlayerInGame& event);
  std::optional<Decision> Rank(const RoomFacts& room, const Ranking& event);
  std::optional<Decision> Grant(const RoomFacts& room, const ExperienceGranted& event);
  std::optional<Decision> Charge(const RoomFacts& room, const std::string& account, bool undo);
  // The seat of a counting match that is still on, or none.
  Seat* Playing(const RoomFacts& room, const std::string& account);

  EconomySettings settings_;
  std::map<std::string, Match> matches_;
};

}  // namespace server::economy
