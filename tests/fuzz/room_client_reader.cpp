// Room packets as a device's room client receives them, with the client acting in whatever room it
// believes it is in between them.
#include <memory>

#include "engine/core/room_transport.h"
#include "fuzz/reader.h"
#include "fuzz/room_script.h"
#include "platform/realtime/realtime_client.h"

namespace fuzzing {
namespace {

namespace pr = platform::realtime;
namespace wr = wire::realtime;

// Shared by the fuzz loop, which writes it, and the links, which read it. Messages wait in
// arriving until the next Poll. Nothing here clears lost again, so a link opened after a loss is
// lost as well.
struct LinkScript {
  std::vector<engine::RoomBytes> arriving;
  bool lost = false;
};

class ScriptedLink final : public engine::RoomLink {
 public:
  explicit ScriptedLink(std::shared_ptr<LinkScript> script) : script_(std::move(script)) {}
  bool Send(engine::RoomBytes /*message*/) override { return !script_->lost; }
  // The exchange empties the queue as it hands it over, so a message is delivered once. A lost
  // link still passes on what was queued before the loss, in the same update that reports it.
  engine::RoomLinkUpdate Poll() override {
    engine::RoomLinkUpdate update{std::exchange(script_->arriving, {}), engine::RoomLinkState::Connected};
    if (script_->lost) {
      update.state = engine::RoomLinkState::Lost;
      update.loss = engine::RoomLinkLoss::ClosedByServer;
    }
    return update;
  }
  void Close() override {}

 private:
  std::shared_ptr<LinkScript> script_;
};

class ScriptedTransport final : public engine::RoomTransport {
 public:
  explicit ScriptedTransport(std::shared_ptr<LinkScript> script) : script_(std::move(script)) {}
  std::unique_ptr<engine::RoomLink> Open(const std::string& /*address*/) override {
    return std::make_unique<ScriptedLink>(script_);
  }

 private:
  std::shared_ptr<LinkScript> script_;
};

// Reads every event as the match does and acts in the room it believes it is in.
class ActingClient final : public pr::RealtimeClient {
 public:
  using RealtimeClient::RealtimeClient;

  // The low bits of the step byte pick the action. 0x43 is 67: 67 % 4 is 3, so the client leaves,
  // and 67 % 8 is 3, so it passes true. 0x47 gives 7 for the second test and passes false.
  void Act(std::uint8_t choice) {
    const pr::RoomView* room = CurrentRoom();
    // Without a room there is no master to address and no seat to write for, so the step does
    // nothing.
    if (room == nullptr) return;
    std::int32_t actor = LocalPlayer().number;
    switch (choice % 4) {
      case 0:
        OpSetPropertiesOfActor(actor, "tk", wr::Value::Items({wr::Value::Int32(choice)}), true);
        break;
      case 1:
        OpSetPropertiesOfRoom("ct", wr::Value::Byte(choice), true);
        break;
      case 2:
        OpRaiseEvent(5, wr::EventData{{1, wr::Value::Byte(1)}}, {wr::Receivers::Listed, {room->MasterClientId()}});
        break;
      default:
        OpLeaveRoom(choice % 8 == 3);
    }
  }

 protected:
  void OnEvent(const pr::RoomEvent& event) override {
    RealtimeClient::OnEvent(event);
    if (const wr::ActorSnapshot* actor = event.Actor()) seen_ += actor->nickname.size();
    if (const wr::EventData* data = event.CustomData()) seen_ += data->size();
    // Adding the fields up makes the client really read them; the total itself is not used for
    // anything.
    seen_ += static_cast<std::size_t>(event.Code()) + static_cast<std::size_t>(event.ActorNumber());
  }

 private:
  std::size_t seen_ = 0;
};

// The identity set here is the one SignIn("ann") carries in the script, since the seeds are the
// service's answers to that user.
void ReadServerPackets(std::span<const std::uint8_t> bytes) {
  auto script = std::make_shared<LinkScript>();
  auto hub = std::make_shared<pr::RoomLinkHub>();
  hub->Configure(std::make_shared<ScriptedTransport>(script), pr::RealtimeSettings{});
  ActingClient client(hub);
  client.SetAppId("app");
  client.SetAppVersion("1.0");
  client.SetUserId("ann");
  client.AddAuthParameter("username", "ann");
  client.AddAuthParameter("token", "token-ann");
  Expect(client.ConnectToRegionMaster("eu"), "the client starts");
  client.Service();
  FuzzInput input(bytes);
  while (!input.Empty()) {
    std::uint8_t step = input.Byte();
    std::vector<std::uint8_t> message = input.Chunk();
    // Bit 0x80 loses the link and discards the chunk already read with it; otherwise the chunk
    // arrives. Bit 0x40 makes the client act, after Service has let it take in this step's change.
    if ((step & 0x80U) != 0) {
      script->lost = true;
    } else {
      script->arriving.push_back(std::move(message));
    }
    client.Service();
    if ((step & 0x40U) != 0) client.Act(step);
  }
  client.Disconnect();
  client.Service();
}

}  // namespace

// A const at namespace scope is private to its source file unless it is declared extern, and the
// list of readers has to reach this one.
extern const Reader kRoomClientReader{"room-client", ReadServerPackets, RoomClientSeeds};

}  // namespace fuzzing
