/*
 * Keeps one room's actors in a map ordered by number and answers from it who may enter, who is
 * master and what a viewer sees. An actor with a client address is active; one without keeps its
 * number and its place until Expire or Remove takes it out. Adding, deactivating and removing
 * leave the master as it was, so the caller runs ElectMaster after an actor enters or its client
 * goes.
 */
#include "server/rooms/room.h"

#include <algorithm>
#include <utility>

#include "wire/realtime/limits.h"

namespace server::rooms {

namespace wr = wire::realtime;

Room::Room(std::string name, std::string lobby, wr::RoomOptions options, std::uint64_t serial)
    : name_(std::move(name)), lobby_(std::move(lobby)), options_(std::move(options)), serial_(serial) {}

// Inactive actors count as well: with maxPlayers 4, three active and one inactive fill the room.
bool Room::IsFull() const {
  std::size_t limit = options_.maxPlayers == 0 ? wr::kMaxActors : options_.maxPlayers;
  return actors_.size() >= limit;
}

// The limit is the caller's to check; the reference returned holds until this actor is erased,
// whatever else joins.
Actor& Room::Add(const Session& session, const wr::ActorIntro& intro) {
  Actor actor;
  actor.number = nextNumber_++;
  actor.userId = session.userId;
  actor.nickname = intro.nickname;
  actor.properties = intro.properties;
  actor.role = session.role;
  actor.client = session.address;
  emptySinceMs_.reset();
  return actors_[actor.number] = std::move(actor);
}

Actor* Room::Find(std::int32_t number) {
  auto found = actors_.find(number);
  return found == actors_.end() ? nullptr : &found->second;
}

// Searches in number order, so a user with several actors gets the lowest-numbered one that fits.
Actor* Room::FindUser(const std::string& userId, bool inactiveOnly) {
  for (auto& [number, actor] : actors_) {
    if (actor.userId == userId && !(inactiveOnly && actor.client)) return &actor;
  }
  return nullptr;
}

std::vector<const Actor*> Room::ActiveActors() const {
  std::vector<const Actor*> active;
  for (const auto& [number, actor] : actors_) {
    if (actor.client) active.push_back(&actor);
  }
  return active;
}

std::map<std::int32_t, std::string> Room::Members() const {
  std::map<std::int32_t, std::string> members;
  for (const auto& [number, actor] : actors_) members.emplace(number, actor.userId);
  return members;
}

void Room::Deactivate(Actor& actor, std::int64_t nowMs) {
  actor.client.reset();
  actor.inactiveSinceMs = nowMs;
}

void Room::Remove(std::int32_t number, std::int64_t nowMs) {
  actors_.erase(number);
  if (actors_.empty()) emptySinceMs_ = nowMs;
}

std::vector<Actor> Room::Expire(std::int64_t nowMs) {
  std::vector<Actor> expired;
  for (auto it = actors_.begin(); it != actors_.end();) {
    // With playerTtlMs 10000, an actor inactive since 5000 stays at 14999 and goes at 15000.
    if (!it->second.client && nowMs - it->second.inactiveSinceMs >= options_.playerTtlMs) {
      expired.push_back(std::move(it->second));
      it = actors_.erase(it);
    } else {
      ++it;
    }
  }
  // Only the call that takes out the last actor starts the empty time; later calls on an empty
  // room must not restart it.
  if (!expired.empty() && actors_.empty()) emptySinceMs_ = nowMs;
  return expired;
}

bool Room::ElectMaster() {
  std::int32_t previous = master_;
  // Master 0 stands for none and finds no actor, since numbers start at 1.
  const Actor* current = Find(master_);
  if (current == nullptr || !current->client || current->role != wr::ClientRole::User) {
    master_ = 0;
    for (const auto& [number, actor] : actors_) {
      if (actor.client && actor.role == wr::ClientRole::User) {
        master_ = number;
        break;
      }
    }
  }
  return master_ != previous;
}

bool Room::Matches(const wr::Properties& expected, std::uint8_t maxPlayers) const {
  if (!options_.visible || !options_.open || IsFull()) return false;
  // The wish is compared with the room's setting, not its free places: a wish for 4 turns down a
  // room set to 8 or to 0.
  if (maxPlayers != 0 && options_.maxPlayers != maxPlayers) return false;
  const auto& listed = options_.listedInLobby;
  return std::all_of(expected.begin(), expected.end(), [&](const auto& wish) {
    // A property the lobby does not list is a mismatch even if its value is equal; with no wishes
    // at all, this test passes.
    if (std::find(listed.begin(), listed.end(), wish.first) == listed.end()) return false;
    auto found = options_.properties.find(wish.first);
    return found != options_.properties.end() && found->second == wish.second;
  });
}

wr::ActorSnapshot Room::SnapshotOf(const Actor& actor, std::int32_t viewer) const {
  wr::ActorSnapshot snapshot;
  snapshot.number = actor.number;
  if (options_.publishUserId || actor.number == viewer) snapshot.userId = actor.userId;
  snapshot.nickname = actor.nickname;
  snapshot.properties = actor.properties;
  snapshot.inactive = !actor.client;
  return snapshot;
}

wr::RoomSnapshot Room::Snapshot(std::int32_t viewer) const {
  wr::RoomSnapshot snapshot;
  snapshot.name = name_;
  snapshot.lobby = lobby_;
  snapshot.options = options_;
  for (const auto& [number, actor] : actors_) snapshot.actors.push_back(SnapshotOf(actor, viewer));
  snapshot.master = master_;
  return snapshot;
}

}  // namespace server::rooms
