// Match events and seat and room properties as a hostile device in the match sends them, through the
// real room code, to an honest device that plays on. The input is a list of writes and events:
//   step byte: bit 0 clear, an event: code byte, then its data; bit 0 set, a property write: target
//   byte (the room, the sender's seat, the honest seat), key byte (a protocol key, or a chunk of
//   text), then the value. The top three bits say how long the match then runs, in quarter seconds.
// One match serves many inputs: setting one up takes longer than most inputs take; it is made anew
// when it ends, and after a number of inputs.
#include <memory>
#include <string_view>

#include "fuzz/reader.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/support/table_rig.h"

namespace fuzzing {
namespace {

namespace gt = gameplay_testing;
namespace lg = Kestrune::Ludo::Gameplay;
namespace wr = wire::realtime;
using Keys = lg::ProtocolKeys;

constexpr int kInputsPerMatch = 200;
constexpr std::string_view kKeys[] = {Keys::PropGameType,        Keys::PropGameBetAmount, Keys::PropGamePinCode,
                                      Keys::PropGameCurrentTurn, Keys::PropGameComplete,  Keys::PropPlayerCorner,
                                      Keys::PropPlayerTokenType, Keys::PropPlayerTokens,  Keys::PropPlayerJointTokens,
                                      Keys::PropPlayerRolls,     Keys::PropPlayerCanRoll, Keys::PropPlayerCanUndoRoll,
                                      Keys::PropPlayerKills,     Keys::PropPlayerIsBot,   Keys::PropPlayerKicked};

wr::Value ValueOf(FuzzInput& input, int depth = 0) {
  switch (input.Byte() % 8) {
    case 1:
      return wr::Value::Bool((input.Byte() & 1U) != 0);
    case 2:
      return wr::Value::Byte(input.Byte());
    case 3: {
      std::uint8_t high = input.Byte();
      return wr::Value::Int16(static_cast<std::int16_t>(high << 8U | input.Byte()));
    }
    case 4:
      return wr::Value::Int32(static_cast<std::int8_t>(input.Byte()));
    case 5:
      return wr::Value::Text(input.Text());
    case 6: {
      wr::Value::Array items;
      for (int count = input.Byte() % 6; count > 0 && depth < 2; --count) items.push_back(ValueOf(input, depth + 1));
      return wr::Value::Items(std::move(items));
    }
    case 7: {
      std::uint8_t type = input.Byte();
      return wr::Value::Custom(type, input.Chunk());
    }
    default:
      return {};
  }
}

wr::EventData DataOf(FuzzInput& input) {
  wr::EventData data;
  for (int count = input.Byte() % 7; count > 0; --count) {
    std::uint8_t key = input.Byte();
    data[key] = ValueOf(input);
  }
  return data;
}

struct Match {
  gt::TableRig rig{31};
  int inputs = 0;

  Match() {
    for (int device = 0; device < 2; ++device) {
      gt::TableOptions options;
      options.seats = 2;
      rig.Add(options);
    }
    rig.Seat();
    rig.Run(5);
  }
  bool Over() {
    return inputs >= kInputsPerMatch || !rig.Every([](gt::HeadlessTable& t) { return t.Initialized(); }) ||
           rig.Table(0).Ended() || rig.Table(1).Ended();
  }
};

void Send(Match& match, FuzzInput& input) {
  engine::Runtime::Scope scope(match.rig.Device(1).runtime());
  lg::GameplayManager& engine = *match.rig.Table(1).Engine();
  std::uint8_t step = input.Byte();
  if ((step & 1U) == 0) {
    std::uint8_t code = input.Byte();
    engine.LocalPlayer()->sendGlobalEvent(code, DataOf(input));
  } else {
    std::uint8_t target = input.Byte() % 3;
    std::uint8_t pick = input.Byte();
    std::string key = pick < std::size(kKeys) ? std::string(kKeys[pick]) : input.Text();
    wr::Value value = ValueOf(input);
    Kestrune::ToolBox::Photon::Player& peer = engine.LocalPlayer()->Peer();
    if (target == 0) {
      peer.OpSetPropertiesOfRoom(key, value, (step & 2U) != 0);
    } else {
      std::int32_t actor = peer.LocalPlayer().number;
      if (target == 2 && peer.CurrentRoom() != nullptr) {
        for (const auto& [number, other] : peer.CurrentRoom()->Actors()) {
          if (number != actor) actor = number;
        }
      }
      peer.OpSetPropertiesOfActor(actor, key, value, (step & 2U) != 0);
    }
  }
  match.rig.Run(0.25 * (step >> 5U));
}

void ReadMatchEvents(std::span<const std::uint8_t> bytes) {
  static std::unique_ptr<Match> match;
  if (!match || match->Over()) {
    match.reset();
    match = std::make_unique<Match>();
  }
  ++match->inputs;
  FuzzInput input(bytes);
  while (!input.Empty()) Send(*match, input);
  match->rig.Run(1);
}

std::vector<std::string> MatchEventSeeds() {
  std::string chat = {0, 11, 2, 1, 2, 1, 4, 5};
  AppendChunk(chat, "hello");
  std::string move = {0, 5, 2, 1, 2, 3, 3, 4, 0};
  std::string tokens = {1, 2, 7, 6, 4, 4, 0, 4, 5, 4, 0, 4, 0};
  std::string turn = {1, 0, 3, 2, 4};
  std::string kill = {0, 6, 4, 1, 2, 3, 3, 2, 0, 5, 2, 1, 6, 2, 0};
  std::string joint = {1, 1, 8, 6, 2, 7, 1, 0, 4, 0, 1, 0, 2, 7, 1, 0, 4, 0, 1, 0, 2};
  return {chat, move, tokens, turn, kill, joint, tokens + move + turn};
}

}  // namespace

extern const Reader kMatchEventsReader{"match-events", ReadMatchEvents, MatchEventSeeds};

}  // namespace fuzzing
