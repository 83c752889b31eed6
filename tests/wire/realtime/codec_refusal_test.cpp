/*
 * Checks that the realtime decoders turn down damaged, mistyped or oversized messages. Bad input
 * comes from two sources: Encode, where a typed request can express the fault, and hand-packed
 * msgpack, where it cannot. Packed supplies the raw bytes, and WriteWithValue wraps a hand-written
 * value in an otherwise well-formed property write. Good messages are decoded alongside the bad
 * ones, which shows that the decoder does not simply refuse everything.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <functional>
#include <string>

#include "wire/realtime/codec.h"
#include "wire/realtime/limits.h"

namespace wr = wire::realtime;

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

wr::Bytes Packed(const std::function<void(Packer&)>& write) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  write(packer);
  const auto* begin = reinterpret_cast<const std::uint8_t*>(buffer.data());
  // The bytes are copied out because the msgpack buffer is destroyed on return.
  return wr::Bytes(begin, begin + buffer.size());
}

void Text(Packer& packer, const std::string& text) { packer.pack(text); }

// A property write with the given value written by hand, so that the value can be anything at all.
wr::Bytes WriteWithValue(const std::function<void(Packer&)>& value) {
  return Packed([&](Packer& p) {
    // The header must match the six elements that follow: client, operation, actor number, key,
    // value and a flag. The callback must therefore pack exactly one object, or the message would
    // be refused for its shape and not for its value.
    p.pack_array(6);
    p.pack_uint8(0);
    p.pack_uint8(static_cast<std::uint8_t>(wr::Operation::SetProperties));
    p.pack_int32(1);
    Text(p, "k");
    value(p);
    p.pack(false);
  });
}

// Writes a small value wrapped in `depth` arrays. Each layer is a pair of the Array kind and a
// one-element list holding the next layer, so depth 2 gives [Array, [[Array, [[2, 1]]]]].
void Nested(Packer& p, int depth) {
  if (depth == 0) {
    p.pack_array(2);
    p.pack_uint8(2);
    p.pack_uint8(1);
    return;
  }
  p.pack_array(2);
  p.pack_uint8(static_cast<std::uint8_t>(wr::Value::Kind::Array));
  p.pack_array(1);
  Nested(p, depth - 1);
}

TEST(RealtimeCodec, RefusesEveryTruncationOfAGoodMessage) {
  wr::Bytes whole = wr::Encode(wr::ClientMessage{
      1, wr::RaiseEventRequest{5, wr::EventData{{1, wr::Value::Byte(3)}}, wr::Receivers::All, {}, true}});
  ASSERT_TRUE(wr::DecodeClientMessage(whole).message);
  // Starts at zero bytes and stops one short of the whole, so the empty message and every proper
  // prefix are tried. The assertion above ties each refusal to the cut, since the full message
  // decodes.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(wr::DecodeClientMessage(std::span(whole.data(), size)).message) << size << " bytes";
  }
}

TEST(RealtimeCodec, RefusesMalformedMessages) {
  struct Case {
    const char* name;
    wr::Bytes bytes;
  };
  // The size cases overshoot their limit by exactly one, so they test the boundary itself.
  std::string longName(wr::kMaxNameBytes + 1, 'a');
  wr::Bytes good = wr::Encode(wr::ClientMessage{0, wr::JoinLobbyRequest{"x"}});
  wr::Bytes trailing = good;
  // 0xC0 is msgpack's nil, a complete object on its own, so the decoder must notice that input
  // remains after a valid message.
  trailing.push_back(0xC0);
  std::vector<Case> cases = {
      {"not an array", Packed([](Packer& p) { p.pack_uint8(1); })},
      {"unknown operation", Packed([](Packer& p) {
         p.pack_array(2);
         p.pack_uint8(0);
         p.pack_uint8(99);
       })},
      {"client number past the link's", Packed([](Packer& p) {
         p.pack_array(3);
         // Client numbers start at 0, so the limit itself is the first number out of range.
         p.pack_uint8(wr::kMaxClientsPerLink);
         p.pack_uint8(static_cast<std::uint8_t>(wr::Operation::JoinLobby));
         Text(p, "x");
       })},
      {"field of the wrong type", Packed([](Packer& p) {
         p.pack_array(3);
         p.pack_uint8(0);
         p.pack_uint8(static_cast<std::uint8_t>(wr::Operation::JoinLobby));
         p.pack_uint8(5);
       })},
      {"missing field", Packed([](Packer& p) {
         p.pack_array(2);
         p.pack_uint8(0);
         p.pack_uint8(static_cast<std::uint8_t>(wr::Operation::JoinLobby));
       })},
      {"bytes after the message", trailing},
      {"name too long", wr::Encode(wr::ClientMessage{0, wr::JoinLobbyRequest{longName}})},
      {"text not UTF-8", wr::Encode(wr::ClientMessage{0, wr::JoinLobbyRequest{"\xC3\x28"}})},
      {"byte out of range", WriteWithValue([](Packer& p) {
         p.pack_array(2);
         p.pack_uint8(static_cast<std::uint8_t>(wr::Value::Kind::Byte));
         // A byte ends at 255. Packing 256 as a wider integer lets the payload carry a number the
         // kind cannot hold.
         p.pack_int32(256);
       })},
      {"value kind unknown", WriteWithValue([](Packer& p) {
         p.pack_array(2);
         p.pack_uint8(42);
         p.pack_uint8(1);
       })},
      {"value with a payload of another type", WriteWithValue([](Packer& p) {
         p.pack_array(2);
         p.pack_uint8(static_cast<std::uint8_t>(wr::Value::Kind::Int32));
         Text(p, "3");
       })},
      {"values nested too deep", WriteWithValue([](Packer& p) { Nested(p, wr::kMaxValueDepth + 1); })},
      {"custom value too large",
       wr::Encode(wr::ClientMessage{
           0, wr::SetPropertiesRequest{1, "k", wr::Value::Custom(1, std::vector<std::uint8_t>(wr::kMaxCustomBytes + 1)),
                                       false}})},
      {"array too long",
       wr::Encode(wr::ClientMessage{
           0,
           wr::SetPropertiesRequest{
               1, "k", wr::Value::Items(wr::Value::Array(wr::kMaxArrayItems + 1, wr::Value::Byte(0))), false}})},
      {"message too large", wr::Bytes(wr::kMaxMessageBytes + 1, 0x90)},
  };
  wr::Properties many;
  // The loop runs through the limit inclusively, giving one entry more than allowed, each under
  // its own key.
  for (std::size_t i = 0; i <= wr::kMaxTableEntries; ++i) many["k" + std::to_string(i)] = wr::Value::Byte(0);
  wr::CreateRoomRequest crowded;
  crowded.room = "r";
  crowded.actor.properties = many;
  cases.push_back({"table too large", wr::Encode(wr::ClientMessage{0, crowded})});
  // Packed by hand because a table filled by key keeps one entry per key and could not express the
  // repeat. The layout is client, operation, room, then the actor as a nickname and a property
  // map.
  cases.push_back({"key given twice", Packed([](Packer& p) {
                     p.pack_array(4);
                     p.pack_uint8(0);
                     p.pack_uint8(static_cast<std::uint8_t>(wr::Operation::JoinRoom));
                     Text(p, "r");
                     p.pack_array(2);
                     Text(p, "nick");
                     p.pack_map(2);
                     for (int i = 0; i < 2; ++i) {
                       Text(p, "same");
                       p.pack_array(1);
                       p.pack_uint8(0);
                     }
                   })});

  for (const Case& c : cases) {
    wr::Decoded<wr::ClientMessage> decoded = wr::DecodeClientMessage(c.bytes);
    EXPECT_FALSE(decoded.message) << c.name;
    EXPECT_FALSE(decoded.error.empty()) << c.name;
  }
  // The unaltered lobby request still decodes, so the hand-packed variants of it above fail
  // because of what was changed.
  EXPECT_TRUE(wr::DecodeClientMessage(good).message);
}

TEST(RealtimeCodec, RefusesServerMessagesOfUnknownKindOrReservedEventCode) {
  // The array is well formed, but no server message has kind 9.
  EXPECT_FALSE(wr::DecodeServerMessage(Packed([](Packer& p) {
                 p.pack_array(2);
                 p.pack_uint8(0);
                 p.pack_uint8(9);
               })).message);
  wr::Bytes event = wr::Encode(wr::ServerMessage{0, wr::CustomEvent{200, 1, std::nullopt}});
  ASSERT_TRUE(wr::DecodeServerMessage(event).message);
  event[3] = 201;  // the code follows the array header, the client and the kind
  EXPECT_FALSE(wr::DecodeServerMessage(event).message);
}

}  // namespace
