/*
 * Keeps a record per match of its seats, ranks and payments, and turns an event into at most one
 * decision. An accepted PlayerInGame opens the match or joins it and gives the account a seat;
 * rankings, experience and gem charges are refused until that seat exists. Accepting a ranking or
 * a rank award marks the seat at once, so a second one for it is refused. When the match is over
 * or does not count, Playing finds no seat and those events stop.
 */
#include "server/economy/match_book.h"

#include <algorithm>

#include "server/economy/match_rules.h"

namespace server::economy {

namespace {

bool SitsIn(const RoomFacts& room, const std::string& account) {
  return std::any_of(room.members.begin(), room.members.end(),
                     [&](const auto& member) { return member.second == account; });
}

bool FromMaster(const RoomFacts& room, const Sender& sender) {
  // Both numbers default to 0, and two unset ones must not pass for the master.
  return sender.actor != 0 && sender.actor == room.master;
}

// Gives for example "match:m7:stake:u1"; the wallet is handed this text to tell a repeated change
// from a new one.
std::string SourceOf(const RoomFacts& room, const char* what, const std::string& account) {
  return "match:" + room.match + ":" + what + ":" + account;
}

}  // namespace

std::optional<Decision> MatchBook::Accept(const RoomFacts& room, const Sender& sender, const MatchEvent& event) {
  // Any seated player may send an undo or a power-up, so both are settled before the master check
  // below.
  if (const auto* undone = std::get_if<RollUndone>(&event)) {
    return undone->account == sender.userId ? Charge(room, undone->account, true) : std::nullopt;
  }
  if (const auto* powerUp = std::get_if<PowerUpGranted>(&event)) {
    return powerUp->account == sender.userId ? Charge(room, powerUp->account, false) : std::nullopt;
  }
  if (!FromMaster(room, sender)) return std::nullopt;
  if (const auto* seated = std::get_if<PlayerInGame>(&event)) return TakeSeat(room, *seated);
  if (const auto* ranked = std::get_if<Ranking>(&event)) return Rank(room, *ranked);
  return Grant(room, std::get<ExperienceGranted>(event));
}

void MatchBook::Over(const RoomFacts& room, const Sender& sender) {
  if (!FromMaster(room, sender)) return;
  const auto found = matches_.find(room.match);
  if (found != matches_.end()) found->second.over = true;
}

std::optional<Decision> MatchBook::TakeSeat(const RoomFacts& room, const PlayerInGame& event) {
  if (!room.bet || *room.bet != event.bet || event.bet <= 0) return std::nullopt;
  if ((event.seats != 2 && event.seats != 4) || !SitsIn(room, event.account)) return std::nullopt;
  // The first accepted player sets the terms of the match; a later one whose seats or counts
  // differ is refused.
  auto [found, added] = matches_.try_emplace(room.match);
  Match& match = found->second;
  if (added) {
    match.bet = event.bet;
    match.seats = event.seats;
    match.counts = event.counts;
  }
  if (!added && (match.over || match.seats != event.seats || match.counts != event.counts)) return std::nullopt;
  const auto seatCount = static_cast<std::size_t>(match.seats);
  // An account that is announced again is not staked twice, and a fifth player finds no seat in a
  // match of four.
  if (match.seated.contains(event.account) || match.seated.size() >= seatCount) return std::nullopt;
  match.seated.emplace(event.account, Seat{});
  // A match that does not count still records its seats but takes no stake.
  if (!match.counts) return std::nullopt;
  return Stake{event.account, event.bet, event.seats, SourceOf(room, "stake", event.account)};
}

std::optional<Decision> MatchBook::Rank(const RoomFacts& room, const Ranking& event) {
  Seat* seat = Playing(room, event.account);
  if (seat == nullptr || seat->ranked) return std::nullopt;
  // Playing has just found this match, so at cannot throw.
  Match& match = matches_.at(room.match);
  if (event.seats != match.seats || event.rank < 1 || event.rank > match.seats) return std::nullopt;
  // Each rank is given once per match, and the announced amount must be exactly what the rules pay
  // for it.
  if (match.ranks.contains(event.rank) || event.reward != RewardFor(event.rank, match.bet, match.seats)) {
    return std::nullopt;
  }
  // The pot holds the stakes taken: a seat that left before it was staked put nothing in it, so the
  // last ranks of such a match get what is left, if anything.
  const std::int64_t pot = std::int64_t{match.bet} * static_cast<std::int64_t>(match.seated.size());
  // With a bet of 100 and three seats taken the pot is 300; once 250 is paid, a further reward of
  // 100 comes down to 50.
  const std::int64_t coins = std::clamp<std::int64_t>(pot - match.paid, 0, event.reward);
  seat->ranked = true;
  match.ranks.insert(event.rank);
  match.paid += coins;
  return Reward{event.account, coins, event.rank, match.seats, SourceOf(room, "reward", event.account)};
}

std::optional<Decision> MatchBook::Grant(const RoomFacts& room, const ExperienceGranted& event) {
  Seat* seat = Playing(room, event.account);
  if (seat == nullptr) return std::nullopt;
  const std::int32_t seats = matches_.at(room.match).seats;
  if (event.token == -1) {
    bool isRankAward = false;
    for (std::int32_t rank = 1; rank <= seats; ++rank) isRankAward |= RankExperience(rank, seats) == event.experience;
    // The amount must be that of one of the match's ranks, and rankExperience lets a seat take
    // such an award once.
    if (!isRankAward || seat->rankExperience) return std::nullopt;
    seat->rankExperience = true;
  } else if (event.token < 0 || event.token > 3 ||
             (event.experience != kExperienceForKill && event.experience != kExperienceForHome)) {
    return std::nullopt;
  }
  return Experience{event.account, event.experience};
}

std::optional<Decision> MatchBook::Charge(const RoomFacts& room, const std::string& account, bool undo) {
  Seat* seat = Playing(room, account);
  if (seat == nullptr) return std::nullopt;
  std::int64_t& used = undo ? seat->undos : seat->powerUps;
  const std::int64_t gems = PriceAfter(undo ? settings_.undoGems : settings_.powerUpGems, used);
  // Raised after the price is looked up and before the source is built: the first undo is priced
  // with 0 earlier uses, and its source ends in ":1", so each use has a source of its own.
  ++used;
  const std::string source = SourceOf(room, undo ? "undo" : "power-up", account) + ":" + std::to_string(used);
  return GemCharge{account, gems, source};
}

// The pointer leads into a map node, so seating others does not move it; it dies when Forget
// erases the match.
MatchBook::Seat* MatchBook::Playing(const RoomFacts& room, const std::string& account) {
  const auto found = matches_.find(room.match);
  if (found == matches_.end() || !found->second.counts || found->second.over) return nullptr;
  if (!SitsIn(room, account)) return nullptr;
  const auto seat = found->second.seated.find(account);
  return seat == found->second.seated.end() ? nullptr : &seat->second;
}

}  // namespace server::economy
