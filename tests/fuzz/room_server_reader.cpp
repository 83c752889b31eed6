// Room packets as the room service receives them, from a few links at once, with links dropped and
// time passing in between. Whatever it is fed, everything it sends must be a message its clients read.
#include "fuzz/reader.h"
#include "fuzz/room_script.h"
#include "server/rooms/room_service.h"
#include "support/room_test_doubles.h"
#include "wire/realtime/codec.h"

namespace fuzzing {
namespace {

namespace wr = wire::realtime;
constexpr std::uint8_t kLinks = 3;

void ExpectReadable(const std::vector<server::rooms::Outgoing>& outgoing) {
  for (const server::rooms::Outgoing& out : outgoing) {
    wr::Decoded<wr::ServerMessage> decoded = wr::DecodeServerMessage(wr::Encode(out.message));
    Expect(decoded.message.has_value(), "the room service sent a message that its clients refuse: " + decoded.error);
    Expect(decoded.message == out.message, "a message of the room service reads back as another");
  }
}

void ReadRoomPackets(std::span<const std::uint8_t> bytes) {
  rooms_testing::TableAuthenticator authenticator;
  for (const char* user : {"ann", "bob", "cy"}) authenticator.Issue("app", user, std::string("token-") + user);
  rooms_testing::RecordingWebhooks webhooks;
  server::rooms::RoomService service(authenticator, webhooks, {{"1.0"}, 4});
  FuzzInput input(bytes);
  std::int64_t nowMs = 0;
  while (!input.Empty()) {
    std::uint8_t step = input.Byte();
    server::rooms::ConnectionId link = 1 + step % kLinks;
    nowMs += (step >> 4U) * 1000;
    if ((step & 0x08U) != 0) {
      service.Tick(nowMs);
      if ((step & 0x04U) != 0) service.Drop(link, nowMs);
    } else if (!service.ReceiveBytes(link, input.Chunk(), nowMs)) {
      service.Drop(link, nowMs);
    }
    ExpectReadable(service.TakeOutgoing());
  }
}

}  // namespace

extern const Reader kRoomServerReader{"room-server", ReadRoomPackets, RoomServerSeeds};

}  // namespace fuzzing
