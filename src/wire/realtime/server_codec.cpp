/*
 * Turns a ServerMessage into one flat MessagePack array and back: the client, the kind, then the
 * fields of the reply. The kind is the index of the alternative held in Reply, and it selects the
 * field count, the PackBody overload and the case in ReadReply. The order of the alternatives is
 * therefore part of the wire format, and these places must change together.
 */
#include <type_traits>

#include "wire/realtime/codec.h"
#include "wire/realtime/decode_with.h"
#include "wire/realtime/room_fields.h"

namespace wire::realtime {

namespace {

using detail::FieldReader;
using detail::Packer;

// Which reply a message holds: its index in Reply, with the field count that kind has on the wire.
constexpr std::size_t kFieldCounts[] = {7, 4, 5, 6, 5, 5};
// This compares the number of entries only; their order and values are kept by hand. Each count
// includes the client and the kind: an OperationResponse has 5 fields of its own, so 2 + 5 = 7.
static_assert(std::size(kFieldCounts) == std::variant_size_v<Reply>);

// The numbers need not be contiguous, so each is matched by name instead of by range. An operation
// added to the enum is refused on decoding until it is listed here.
bool IsKnownOperation(std::int64_t operation) {
  switch (static_cast<Operation>(operation)) {
    case Operation::Authenticate:
    case Operation::JoinLobby:
    case Operation::CreateRoom:
    case Operation::JoinRoom:
    case Operation::JoinRandomRoom:
    case Operation::RejoinRoom:
    case Operation::LeaveRoom:
    case Operation::SetProperties:
    case Operation::SetRoomFlags:
    case Operation::RaiseEvent:
    case Operation::Disconnect:
      return true;
  }
  return false;
}

// The overloads write no array header, since Encode has already opened the array. Each must write
// exactly its count in kFieldCounts less 2.
void PackBody(Packer& p, const OperationResponse& r) {
  p.pack_uint8(static_cast<std::uint8_t>(r.operation));
  p.pack_int16(static_cast<std::int16_t>(r.code));
  detail::PackString(p, r.message);
  if (r.room) {
    detail::PackRoom(p, *r.room);
  } else {
    // Nil holds the place of an absent room, so the array keeps its 7 items and ownActor stays
    // last.
    p.pack_nil();
  }
  p.pack_int32(r.ownActor);
}
void PackBody(Packer& p, const JoinEvent& e) {
  detail::PackActor(p, e.actor);
  p.pack_int32(e.master);
}
void PackBody(Packer& p, const LeaveEvent& e) {
  detail::PackActor(p, e.actor);
  p.pack(e.inactive);
  p.pack_int32(e.master);
}
void PackBody(Packer& p, const PropertiesChangedEvent& e) {
  p.pack_int32(e.sender);
  p.pack_int32(e.actor);
  detail::PackString(p, e.key);
  detail::PackValue(p, e.value);
}
void PackBody(Packer& p, const RoomFlagsChangedEvent& e) {
  p.pack_int32(e.sender);
  p.pack(e.open);
  p.pack(e.visible);
}
void PackBody(Packer& p, const CustomEvent& e) {
  p.pack_uint8(e.code);
  p.pack_int32(e.sender);
  if (e.data) {
    detail::PackEventData(p, *e.data);
  } else {
    p.pack_nil();
  }
}

OperationResponse ReadResponse(FieldReader& f) {
  OperationResponse r;
  std::int64_t operation = detail::ReadInteger(f.Next(), 0, 255);
  if (!IsKnownOperation(operation)) throw detail::DecodeError("unknown operation");
  r.operation = static_cast<Operation>(operation);
  // The upper bound is LimitReached, so a code numbered above it is refused until the bound is
  // moved.
  r.code =
      static_cast<ReturnCode>(detail::ReadInteger(f.Next(), 0, static_cast<std::int64_t>(ReturnCode::LimitReached)));
  r.message = f.Text();
  // IsNextNil only looks; the nil must still be skipped, or the read of ownActor would land on it.
  if (f.IsNextNil()) {
    f.SkipNil();
  } else {
    r.room = detail::ReadRoom(f.Next());
  }
  r.ownActor = f.Int32();
  return r;
}

// The case numbers are indexes into Reply. The caller limits kind to 0 to 5, so default means 5,
// the CustomEvent; a new alternative without its own case would be read as one.
Reply ReadReply(std::size_t kind, FieldReader& f) {
  switch (kind) {
    case 0:
      return ReadResponse(f);
    case 1: {
      JoinEvent e;
      e.actor = detail::ReadActor(f.Next());
      e.master = f.Int32();
      return e;
    }
    case 2: {
      LeaveEvent e;
      e.actor = detail::ReadActor(f.Next());
      e.inactive = f.Bool();
      e.master = f.Int32();
      return e;
    }
    case 3: {
      PropertiesChangedEvent e;
      e.sender = f.Int32();
      e.actor = f.Int32();
      e.key = f.Name();
      e.value = detail::ReadValue(f.Next());
      return e;
    }
    case 4: {
      RoomFlagsChangedEvent e;
      e.sender = f.Int32();
      e.open = f.Bool();
      e.visible = f.Bool();
      return e;
    }
    default: {
      CustomEvent e;
      // Read with an explicit bound because Byte() would not apply kMaxCustomEventCode.
      e.code = static_cast<std::uint8_t>(detail::ReadInteger(f.Next(), 0, kMaxCustomEventCode));
      e.sender = f.Int32();
      if (f.IsNextNil()) {
        f.SkipNil();
      } else {
        e.data = detail::ReadEventData(f.Next());
      }
      return e;
    }
  }
}

}  // namespace

Bytes Encode(const ServerMessage& message) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  // The header count and the kind byte come from the same index, and visit picks the overload for
  // that same alternative, so the three agree.
  packer.pack_array(static_cast<std::uint32_t>(kFieldCounts[message.reply.index()]));
  packer.pack_uint8(message.client);
  packer.pack_uint8(static_cast<std::uint8_t>(message.reply.index()));
  std::visit([&](const auto& reply) { PackBody(packer, reply); }, message.reply);
  return detail::Finish(buffer);
}

Decoded<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
  return detail::DecodeWith<ServerMessage>(bytes, [](const msgpack::object& object) {
    // The kind must be known before the exact length can be checked, so this first look is loose:
    // at least 2 items make ptr[1] readable. A JoinEvent with 5 items passes here, then
    // FieldReader refuses it because kind 1 needs 4.
    const msgpack::object_array& head = detail::ReadArray(object, 2, 8);
    auto kind = static_cast<std::size_t>(detail::ReadInteger(head.ptr[1], 0, std::size(kFieldCounts) - 1));
    FieldReader fields(object, kFieldCounts[kind]);
    ServerMessage message;
    message.client = static_cast<std::uint8_t>(detail::ReadInteger(fields.Next(), 0, kMaxClientsPerLink - 1));
    // Steps over the kind, already read through head, so that ReadReply starts at the first field
    // of the body.
    fields.Next();
    message.reply = ReadReply(kind, fields);
    return message;
  });
}

}  // namespace wire::realtime
