#pragma once

#include "wire/realtime/messages.h"
#include "wire/realtime/msgpack_fields.h"

// The room records that requests and replies carry, in their one wire form.
namespace wire::realtime::detail {

void PackOptions(Packer& packer, const RoomOptions& options);
RoomOptions ReadOptions(const msgpack::object& object);
void PackIntro(Packer& packer, const ActorIntro& intro);
ActorIntro ReadIntro(const msgpack::object& object);
void PackActor(Packer& packer, const ActorSnapshot& actor);
ActorSnapshot ReadActor(const msgpack::object& object);
void PackRoom(Packer& packer, const RoomSnapshot& room);
RoomSnapshot ReadRoom(const msgpack::object& object);

}  // namespace wire::realtime::detail
