/*
 * Writes and reads the room records as positional MessagePack arrays. A field is known only by its
 * place, so each Pack function and its Read partner must agree on order, count and type. The
 * records nest: a room holds its options and its actors as arrays of their own, built and read by
 * the same functions that handle them alone.
 */
#include "wire/realtime/room_fields.h"

#include "wire/realtime/limits.h"

namespace wire::realtime::detail {

void PackOptions(Packer& packer, const RoomOptions& options) {
  // Seven plain values, then the properties and the list of lobby keys, which fill one slot each
  // however many entries they hold.
  packer.pack_array(9);
  packer.pack_uint8(options.maxPlayers);
  packer.pack(options.visible);
  packer.pack(options.open);
  packer.pack(options.checkUserOnJoin);
  packer.pack(options.publishUserId);
  packer.pack_int32(options.playerTtlMs);
  packer.pack_int32(options.emptyRoomTtlMs);
  PackProperties(packer, options.properties);
  // An empty list still writes an array of length 0, so the ninth slot is never missing.
  packer.pack_array(static_cast<std::uint32_t>(options.listedInLobby.size()));
  for (const std::string& key : options.listedInLobby) PackString(packer, key);
}

RoomOptions ReadOptions(const msgpack::object& object) {
  // The count must be exactly 9, so a field added on one side only makes the other side refuse the
  // record.
  FieldReader fields(object, 9);
  RoomOptions options;
  options.maxPlayers = fields.Byte();
  options.visible = fields.Bool();
  options.open = fields.Bool();
  options.checkUserOnJoin = fields.Bool();
  options.publishUserId = fields.Bool();
  options.playerTtlMs = fields.Int32();
  options.emptyRoomTtlMs = fields.Int32();
  options.properties = ReadProperties(fields.Next());
  // The length is checked before any key is read. Keys keep their order, and a repeated key is
  // kept twice.
  for (const msgpack::object& key : ReadArray(fields.Next(), kMaxTableEntries)) {
    options.listedInLobby.push_back(ReadString(key, kMaxNameBytes));
  }
  return options;
}

void PackIntro(Packer& packer, const ActorIntro& intro) {
  packer.pack_array(2);
  PackString(packer, intro.nickname);
  PackProperties(packer, intro.properties);
}

ActorIntro ReadIntro(const msgpack::object& object) {
  FieldReader fields(object, 2);
  ActorIntro intro;
  intro.nickname = fields.Name();
  intro.properties = ReadProperties(fields.Next());
  return intro;
}

void PackActor(Packer& packer, const ActorSnapshot& actor) {
  packer.pack_array(5);
  packer.pack_int32(actor.number);
  PackString(packer, actor.userId);
  PackString(packer, actor.nickname);
  PackProperties(packer, actor.properties);
  packer.pack(actor.inactive);
}

ActorSnapshot ReadActor(const msgpack::object& object) {
  FieldReader fields(object, 5);
  ActorSnapshot actor;
  actor.number = fields.Int32();
  actor.userId = fields.Name();
  actor.nickname = fields.Name();
  actor.properties = ReadProperties(fields.Next());
  actor.inactive = fields.Bool();
  return actor;
}

void PackRoom(Packer& packer, const RoomSnapshot& room) {
  packer.pack_array(5);
  PackString(packer, room.name);
  PackString(packer, room.lobby);
  PackOptions(packer, room.options);
  // The header must give the exact number of actors that follow, or the reader would take the
  // master for part of the list.
  packer.pack_array(static_cast<std::uint32_t>(room.actors.size()));
  for (const ActorSnapshot& actor : room.actors) PackActor(packer, actor);
  packer.pack_int32(room.master);
}

RoomSnapshot ReadRoom(const msgpack::object& object) {
  FieldReader fields(object, 5);
  RoomSnapshot room;
  room.name = fields.Name();
  room.lobby = fields.Name();
  room.options = ReadOptions(fields.Next());
  // Each actor is an array of its own with its own count check, so one malformed actor makes the
  // whole room fail.
  for (const msgpack::object& actor : ReadArray(fields.Next(), kMaxActors)) room.actors.push_back(ReadActor(actor));
  room.master = fields.Int32();
  return room;
}

}  // namespace wire::realtime::detail
