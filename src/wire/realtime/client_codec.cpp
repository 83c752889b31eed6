/*
 * Writes client messages to MessagePack bytes and reads them back. A message is one flat array:
 * the client number, the operation code, then the fields of that request in a fixed order. Encode
 * picks the operation from the request's type and lets the matching PackBody add the fields;
 * DecodeClientMessage looks at the operation first, then has ReadRequest take the fields in the
 * same order. FieldCount serves both directions, so a changed field means changing PackBody, its
 * reader and FieldCount together.
 */
#include <cstring>
#include <type_traits>

#include "wire/realtime/codec.h"
#include "wire/realtime/decode_with.h"
#include "wire/realtime/room_fields.h"

namespace wire::realtime {

namespace {

using detail::FieldReader;
using detail::Packer;
using detail::PackString;

// The general case stands for DisconnectRequest, which has no specialization of its own. A new
// request type needs one, or it would be sent under the Disconnect code.
template <class Request>
constexpr Operation kOperationOf = Operation::Disconnect;
template <>
constexpr Operation kOperationOf<AuthenticateRequest> = Operation::Authenticate;
template <>
constexpr Operation kOperationOf<JoinLobbyRequest> = Operation::JoinLobby;
template <>
constexpr Operation kOperationOf<CreateRoomRequest> = Operation::CreateRoom;
template <>
constexpr Operation kOperationOf<JoinRoomRequest> = Operation::JoinRoom;
template <>
constexpr Operation kOperationOf<JoinRandomRoomRequest> = Operation::JoinRandomRoom;
template <>
constexpr Operation kOperationOf<RejoinRoomRequest> = Operation::RejoinRoom;
template <>
constexpr Operation kOperationOf<LeaveRoomRequest> = Operation::LeaveRoom;
template <>
constexpr Operation kOperationOf<SetPropertiesRequest> = Operation::SetProperties;
template <>
constexpr Operation kOperationOf<SetRoomFlagsRequest> = Operation::SetRoomFlags;
template <>
constexpr Operation kOperationOf<RaiseEventRequest> = Operation::RaiseEvent;

// Nil keeps "not given" apart from false, and the field still takes its place in the array, so the
// field count stays fixed.
void PackOptionalBool(Packer& packer, const std::optional<bool>& flag) {
  if (flag) {
    packer.pack(*flag);
  } else {
    packer.pack_nil();
  }
}

// When no field is left, IsNextNil is false and Bool throws for the missing field.
std::optional<bool> ReadOptionalBool(FieldReader& fields) {
  if (fields.IsNextNil()) {
    fields.SkipNil();
    return std::nullopt;
  }
  return fields.Bool();
}

// Each request's fields after the client number and the operation.
void PackBody(Packer& p, const AuthenticateRequest& r) {
  // The four texts carry no names on the wire; their order alone tells them apart, and
  // ReadAuthenticate relies on it.
  for (const std::string* text : {&r.appId, &r.appVersion, &r.region, &r.userId}) PackString(p, *text);
  p.pack_uint8(static_cast<std::uint8_t>(r.role));
  p.pack_map(static_cast<std::uint32_t>(r.parameters.size()));
  for (const auto& [key, value] : r.parameters) {
    PackString(p, key);
    PackString(p, value);
  }
}
void PackBody(Packer& p, const JoinLobbyRequest& r) { PackString(p, r.lobby); }
void PackBody(Packer& p, const CreateRoomRequest& r) {
  PackString(p, r.room);
  PackString(p, r.lobby);
  detail::PackOptions(p, r.options);
  detail::PackIntro(p, r.actor);
}
void PackBody(Packer& p, const JoinRoomRequest& r) {
  PackString(p, r.room);
  detail::PackIntro(p, r.actor);
}
void PackBody(Packer& p, const JoinRandomRoomRequest& r) {
  PackString(p, r.lobby);
  detail::PackProperties(p, r.expected);
  p.pack_uint8(r.maxPlayers);
  p.pack(r.fillRoom);
  detail::PackIntro(p, r.actor);
}
void PackBody(Packer& p, const RejoinRoomRequest& r) { PackString(p, r.room); }
void PackBody(Packer& p, const LeaveRoomRequest& r) { p.pack(r.becomeInactive); }
void PackBody(Packer& p, const SetPropertiesRequest& r) {
  p.pack_int32(r.actor);
  PackString(p, r.key);
  detail::PackValue(p, r.value);
  p.pack(r.forward);
}
void PackBody(Packer& p, const SetRoomFlagsRequest& r) {
  PackOptionalBool(p, r.open);
  PackOptionalBool(p, r.visible);
}
void PackBody(Packer& p, const RaiseEventRequest& r) {
  p.pack_uint8(r.code);
  // Absent data becomes nil, while data without entries becomes an empty map, so the reader can
  // tell the two apart.
  if (r.data) {
    detail::PackEventData(p, *r.data);
  } else {
    p.pack_nil();
  }
  p.pack_uint8(static_cast<std::uint8_t>(r.receivers));
  p.pack_array(static_cast<std::uint32_t>(r.targetActors.size()));
  for (std::int32_t actor : r.targetActors) p.pack_int32(actor);
  p.pack(r.forward);
}
void PackBody(Packer& /*packer*/, const DisconnectRequest& /*request*/) {}

AuthenticateRequest ReadAuthenticate(FieldReader& f) {
  AuthenticateRequest r;
  r.appId = f.Name();
  r.appVersion = f.Name();
  r.region = f.Name();
  r.userId = f.Name();
  // The range is that of ClientRole's values, so the cast cannot produce a role without a name.
  r.role = static_cast<ClientRole>(detail::ReadInteger(f.Next(), 0, 1));
  const msgpack::object& parameters = f.Next();
  if (parameters.type != msgpack::type::MAP || parameters.via.map.size > kMaxTableEntries) {
    throw detail::DecodeError("bad authentication parameters");
  }
  for (std::uint32_t i = 0; i < parameters.via.map.size; ++i) {
    const msgpack::object_kv& entry = parameters.via.map.ptr[i];
    // Unlike the property tables, this list keeps the sender's order and accepts a repeated key.
    r.parameters.emplace_back(detail::ReadString(entry.key, kMaxNameBytes),
                              detail::ReadString(entry.val, kMaxTextBytes));
  }
  return r;
}

RaiseEventRequest ReadRaiseEvent(FieldReader& f) {
  RaiseEventRequest r;
  r.code = f.Byte();
  if (f.IsNextNil()) {
    f.SkipNil();
  } else {
    r.data = detail::ReadEventData(f.Next());
  }
  r.receivers = static_cast<Receivers>(detail::ReadInteger(f.Next(), 0, 2));
  // An empty list passes whatever the receivers are; nothing here ties the list to
  // Receivers::Listed.
  for (const msgpack::object& actor : detail::ReadArray(f.Next(), kMaxActors)) {
    r.targetActors.push_back(static_cast<std::int32_t>(detail::ReadInteger(actor, INT32_MIN, INT32_MAX)));
  }
  r.forward = f.Bool();
  return r;
}

// The field count of each operation, client number and operation included; 0 for no operation.
std::size_t FieldCount(std::int64_t operation) {
  // Each count is two plus the number of items its PackBody adds at the top level; a nested map or
  // array counts as one. RaiseEvent adds code, data, receivers, targets and forward, so 2 + 5 = 7.
  switch (static_cast<Operation>(operation)) {
    case Operation::Authenticate:
      return 8;
    case Operation::JoinLobby:
      return 3;
    case Operation::CreateRoom:
      return 6;
    case Operation::JoinRoom:
      return 4;
    case Operation::JoinRandomRoom:
      return 7;
    case Operation::RejoinRoom:
    case Operation::LeaveRoom:
      return 3;
    case Operation::SetProperties:
      return 6;
    case Operation::SetRoomFlags:
      return 4;
    case Operation::RaiseEvent:
      return 7;
    case Operation::Disconnect:
      return 2;
  }
  return 0;
}

// Each field is read in its own statement or as the only one of its request, because every read
// moves the reader on and the order of the calls decides which field is which.
Request ReadRequest(Operation operation, FieldReader& f) {
  switch (operation) {
    case Operation::Authenticate:
      return ReadAuthenticate(f);
    case Operation::JoinLobby:
      return JoinLobbyRequest{f.Name()};
    case Operation::CreateRoom: {
      CreateRoomRequest r;
      r.room = f.Name();
      r.lobby = f.Name();
      r.options = detail::ReadOptions(f.Next());
      r.actor = detail::ReadIntro(f.Next());
      return r;
    }
    case Operation::JoinRoom: {
      JoinRoomRequest r;
      r.room = f.Name();
      r.actor = detail::ReadIntro(f.Next());
      return r;
    }
    case Operation::JoinRandomRoom: {
      JoinRandomRoomRequest r;
      r.lobby = f.Name();
      r.expected = detail::ReadProperties(f.Next());
      r.maxPlayers = f.Byte();
      r.fillRoom = f.Bool();
      r.actor = detail::ReadIntro(f.Next());
      return r;
    }
    case Operation::RejoinRoom:
      return RejoinRoomRequest{f.Name()};
    case Operation::LeaveRoom:
      return LeaveRoomRequest{f.Bool()};
    case Operation::SetProperties: {
      SetPropertiesRequest r;
      r.actor = f.Int32();
      r.key = f.Name();
      r.value = detail::ReadValue(f.Next());
      r.forward = f.Bool();
      return r;
    }
    case Operation::SetRoomFlags: {
      SetRoomFlagsRequest r;
      r.open = ReadOptionalBool(f);
      r.visible = ReadOptionalBool(f);
      return r;
    }
    case Operation::RaiseEvent:
      return ReadRaiseEvent(f);
    case Operation::Disconnect:
      return DisconnectRequest{};
  }
  // DecodeClientMessage has already refused codes for which FieldCount gives 0, so this is reached
  // only if the two switches stop listing the same operations.
  throw detail::DecodeError("unknown operation");
}

}  // namespace

Bytes Encode(const ClientMessage& message) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  std::visit(
      [&](const auto& request) {
        // The operation follows from the request's static type, so the code written and the body
        // that PackBody chooses cannot disagree.
        constexpr Operation operation = kOperationOf<std::decay_t<decltype(request)>>;
        // The array header announces the count before any field is written, so it must equal what
        // follows. A wrong count would make the reader take the array as cut short or leave bytes
        // after the message.
        packer.pack_array(static_cast<std::uint32_t>(FieldCount(static_cast<std::int64_t>(operation))));
        packer.pack_uint8(message.client);
        packer.pack_uint8(static_cast<std::uint8_t>(operation));
        PackBody(packer, request);
      },
      message.request);
  return detail::Finish(buffer);
}

Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
  // The unpacked objects live only until DecodeWith returns, so the message must own copies of all
  // it takes from them.
  return detail::DecodeWith<ClientMessage>(bytes, [](const msgpack::object& object) {
    // The lower bound makes the operation at index 1 exist; the upper bound is the largest value
    // of FieldCount, that of Authenticate.
    const msgpack::object_array& head = detail::ReadArray(object, 2, 8);
    // The range must be checked before the cast to the one-byte Operation: 266 would otherwise
    // wrap to 10 and pass as CreateRoom.
    std::int64_t operation = detail::ReadInteger(head.ptr[1], 0, 255);
    std::size_t count = FieldCount(operation);
    if (count == 0) throw detail::DecodeError("unknown operation");
    // Only now is the exact length known, and the reader refuses an array with more or fewer
    // fields.
    FieldReader fields(object, count);
    ClientMessage message;
    message.client = static_cast<std::uint8_t>(detail::ReadInteger(fields.Next(), 0, kMaxClientsPerLink - 1));
    // Steps over the operation, which was read above, so that the request's own fields come next.
    fields.Next();
    message.request = ReadRequest(static_cast<Operation>(operation), fields);
    return message;
  });
}

namespace detail {

Bytes Finish(const msgpack::sbuffer& buffer) {
  Bytes bytes(buffer.size());
  // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
  if (!bytes.empty()) std::memcpy(bytes.data(), buffer.data(), buffer.size());
  return bytes;
}

}  // namespace detail

}  // namespace wire::realtime
