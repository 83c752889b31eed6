/*
 * Keeps, per room, the latest token positions, the time of the last activity and a kill count, and
 * optionally writes each thing it is told as one line of JSON. BeginMatch has to come first,
 * because it sets the launch time that later timestamps are measured from and empties the room
 * map. After that the observer callbacks create a room's entry on first mention, so no separate
 * step announces a room. The state is updated whether or not a file was given; only Write looks at
 * that.
 */
#include "sim/room_trace.h"

#include <nlohmann/json.hpp>

#include "gameplay/protocol/event_code.h"

namespace sim {

namespace {

namespace wr = wire::realtime;
using Kestrune::Ludo::Gameplay::GameplayEventCode;

// Recurses into arrays, so nested values keep their shape. Each dereference relies on the case
// having already matched the kind that As is asked for.
nlohmann::json Json(const wr::Value& value) {
  switch (value.GetKind()) {
    case wr::Value::Kind::Null:
      return nullptr;
    case wr::Value::Kind::Bool:
      return *value.As<bool>();
    case wr::Value::Kind::Byte:
      return *value.As<std::uint8_t>();
    case wr::Value::Kind::Int16:
      return *value.As<std::int16_t>();
    case wr::Value::Kind::Int32:
      return *value.As<std::int32_t>();
    case wr::Value::Kind::Text:
      return *value.As<std::string>();
    case wr::Value::Kind::Array: {
      nlohmann::json items = nlohmann::json::array();
      for (const wr::Value& item : *value.As<wr::Value::Array>()) items.push_back(Json(item));
      return items;
    }
    case wr::Value::Kind::Custom:
      return value.As<wr::CustomValue>()->bytes;
  }
  return nullptr;
}

// Widens the three integer kinds to 32 bits. Elements of another kind are dropped, so the result
// can be shorter than the array, and a value that is not an array gives an empty list.
std::vector<std::int32_t> Numbers(const wr::Value& value) {
  std::vector<std::int32_t> numbers;
  const auto* items = value.As<wr::Value::Array>();
  if (items == nullptr) return numbers;
  for (const wr::Value& item : *items) {
    if (const auto* number = item.As<std::int32_t>()) numbers.push_back(*number);
    if (const auto* small = item.As<std::int16_t>()) numbers.push_back(*small);
    if (const auto* byte = item.As<std::uint8_t>()) numbers.push_back(*byte);
  }
  return numbers;
}

// Keeps milliseconds: 12.34567 becomes 12346 and then 12.346.
double Rounded(double seconds) { return static_cast<double>(std::llround(seconds * 1000.0)) / 1000.0; }

}  // namespace

RoomTrace::RoomTrace(const std::optional<std::string>& file) {
  if (file) out_.emplace(*file);
}

void RoomTrace::BeginMatch(std::uint64_t seed, int variation, int seats, std::int32_t bet, int devices, double now) {
  launchedAt_ = now;
  bet_ = bet;
  rooms_.clear();
  Write(nlohmann::ordered_json{
      {"match", seed}, {"variation", variation}, {"seats", seats}, {"bet", bet}, {"devices", devices}}
            .dump());
}

// The pointer stays good while other rooms are added, since map nodes do not move, but BeginMatch
// clears the map and ends it.
const RoomTrace::Room* RoomTrace::Find(const std::string& room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? nullptr : &found->second;
}

void RoomTrace::PropertySet(const std::string& room, std::int32_t target, const std::string& key,
                            const wr::Value& value, std::int64_t nowMs) {
  Room& state = rooms_[room];
  state.lastActivity = Since(nowMs);
  // Only a "tk" write aimed at a nonzero target replaces that actor's tokens; other writes still
  // count as activity and are still logged.
  if (target != 0 && key == "tk") {
    state.tokens[target] = Numbers(value);
    state.tokensSetAt[target] = state.lastActivity;
  }
  nlohmann::ordered_json line{{"t", Rounded(Since(nowMs))}, {"actor", target}, {"set", {{key, Json(value)}}}};
  Write(line.dump());
}

void RoomTrace::EventRaised(const std::string& room, std::int32_t actor, std::uint8_t code,
                            const std::optional<wr::EventData>& data, std::int64_t nowMs) {
  Room& state = rooms_[room];
  state.lastActivity = Since(nowMs);
  if (code == static_cast<std::uint8_t>(GameplayEventCode::KillToken)) ++state.kills;
  nlohmann::ordered_json line{{"t", Rounded(Since(nowMs))}, {"actor", actor}, {"event", code}};
  // An event without data gets no "data" key, while one with empty data gets an empty object.
  // Field numbers become text because JSON keys must be strings.
  if (data) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [field, value] : *data) fields[std::to_string(field)] = Json(value);
    line["data"] = fields;
  }
  Write(line.dump());
}

void RoomTrace::ActorGone(const std::string& room, std::int32_t actor, std::int64_t nowMs) {
  rooms_[room].lastActivity = Since(nowMs);
  Write(nlohmann::ordered_json{{"t", Rounded(Since(nowMs))}, {"left", actor}}.dump());
}

void RoomTrace::Write(const std::string& line) {
  if (out_) *out_ << line << '\n';
}

}  // namespace sim
