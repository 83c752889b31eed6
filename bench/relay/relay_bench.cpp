// Measures how long a room event takes from the device that raises it to each other device in its
// room, through a real room server over UDP on loopback, with every device of the crowd playing.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/realtime/enet_room_transport.h"
#include "platform/realtime/realtime_client.h"
#include "server/rooms/room_server.h"
#include "support/room_test_doubles.h"
#include "support/spread.h"

namespace {

namespace pr = platform::realtime;
namespace wr = wire::realtime;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kMoveEvent = 5;
constexpr std::uint8_t kSequenceKey = 1;
constexpr int kSeatsPerRoom = 4;

// When each event left its device, by sequence number: every device lives in this process.
struct SendLog {
  // The index is the sequence number an event carries. Entries are only appended, so a number
  // stays valid for the whole run.
  std::vector<Clock::time_point> sentAt;
  std::vector<double> delaysMs;
};

// Stamps the events it raises and times those it receives, in a log that all clients share by
// reference. The log has to outlive them, which main ensures by declaring it before the crowd.
class TimedClient : public pr::RealtimeClient {
 public:
  TimedClient(std::shared_ptr<pr::RoomLinkHub> hub, SendLog& log) : RealtimeClient(std::move(hub)), log_(log) {}

  // The token has to equal the one main issued to the authenticator for the same user, such as
  // "token-p7" for "p7". A true result is not yet a place in the lobby; main waits for that
  // through AllInLobby.
  bool Connect(const std::string& user) {
    SetAppId("app");
    SetAppVersion("1.0");
    SetUserId(user);
    AddAuthParameter("username", user);
    AddAuthParameter("token", "token-" + user);
    return ConnectToRegionMaster("eu");
  }
  bool Raise() {
    // The size before the append is the new entry's index, so the first event carries 0. The time
    // is taken before the send, so the delay includes packing the event and handing it over.
    const auto sequence = static_cast<std::int32_t>(log_.sentAt.size());
    log_.sentAt.push_back(Clock::now());
    return OpRaiseEvent(kMoveEvent, wr::EventData{{kSequenceKey, wr::Value::Int32(sequence)}}, {});
  }

 protected:
  void OnEvent(const pr::RoomEvent& event) override {
    RealtimeClient::OnEvent(event);
    // Only what came from another device counts, should the room hand a sender its own event too.
    if (event.Code() != kMoveEvent || event.CustomData() == nullptr) return;
    // The sender holds no delivery to itself in the log, which matches the count of seats less one
    // used for the expected total.
    if (event.ActorNumber() == LocalPlayer().number) return;
    auto found = event.CustomData()->find(kSequenceKey);
    const auto* sequence = found != event.CustomData()->end() ? found->second.As<std::int32_t>() : nullptr;
    // The number is about to index sentAt, so a missing, wrongly typed, negative or too large one
    // is dropped. With three events logged, 0 to 2 pass and 3 does not.
    if (sequence == nullptr || *sequence < 0 || static_cast<std::size_t>(*sequence) >= log_.sentAt.size()) return;
    // Both times come from the same steady clock in one process, so no offset between devices has
    // to be corrected. The delay ends when the receiving client handles the event, so its wait to
    // be serviced is part of it.
    const auto delay = Clock::now() - log_.sentAt[static_cast<std::size_t>(*sequence)];
    log_.delaysMs.push_back(std::chrono::duration<double, std::milli>(delay).count());
  }

 private:
  SendLog& log_;
};

// Hubs and clients are added in step, so an index into either is the device number.
struct Crowd {
  std::vector<std::shared_ptr<pr::RoomLinkHub>> hubs;
  std::vector<std::unique_ptr<TimedClient>> clients;

  void ServiceAll() {
    for (auto& client : clients) client->Service();
  }
  // Real time passes here, bounded.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(30)) {
    const auto deadline = Clock::now() + bound;
    while (!done() && Clock::now() < deadline) {
      ServiceAll();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
  bool AllInLobby() const {
    for (const auto& client : clients) {
      if (client->State() != pr::ClientState::JoinedLobby) return false;
    }
    return true;
  }
};

// Integer division groups devices by four: 0 to 3 share "table-0", 4 to 7 "table-1". The device
// whose number divides evenly by four creates the room, and the rest join it.
std::string RoomName(std::size_t device) { return fmt::format("table-{}", device / kSeatsPerRoom); }

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Room event relay on loopback: time from the raising device to every other device of its room"};
  int devices = 50;
  double seconds = 20;
  double turnSeconds = 0.25;
  cli.add_option("--devices", devices, "devices playing at once, four to a room")->check(CLI::Range(2, 400));
  cli.add_option("--seconds", seconds, "how long they play")->check(CLI::Range(1.0, 600.0));
  cli.add_option("--turn", turnSeconds, "seconds between two events of one device")->check(CLI::Range(0.01, 10.0));
  CLI11_PARSE(cli, argc, argv);

  rooms_testing::TableAuthenticator authenticator;
  rooms_testing::RecordingWebhooks webhooks;
  for (int device = 0; device < devices; ++device) {
    authenticator.Issue("app", fmt::format("p{}", device), fmt::format("token-p{}", device));
  }
  // Port 0 lets the system pick a free port, so the clients' address can only be built once the
  // server exists.
  server::rooms::RoomServer server({"127.0.0.1", 0}, authenticator, webhooks);
  const pr::RealtimeSettings settings{"127.0.0.1:" + std::to_string(server.Port())};
  auto transport = std::make_shared<pr::EnetRoomTransport>();

  SendLog log;
  Crowd crowd;
  for (int device = 0; device < devices; ++device) {
    // Each device has its own hub, while one transport serves them all.
    auto hub = std::make_shared<pr::RoomLinkHub>();
    hub->Configure(transport, settings);
    crowd.clients.push_back(std::make_unique<TimedClient>(hub, log));
    crowd.hubs.push_back(std::move(hub));
    if (!crowd.clients.back()->Connect(fmt::format("p{}", device))) {
      std::cerr << "device " << device << " could not connect\n";
      return 1;
    }
  }
  if (!crowd.PumpUntil([&] { return crowd.AllInLobby(); })) {
    std::cerr << "not every device reached the lobby\n";
    return 1;
  }
  wr::RoomOptions options;
  options.maxPlayers = kSeatsPerRoom;
  for (std::size_t device = 0; device < crowd.clients.size(); device += kSeatsPerRoom) {
    crowd.clients[device]->OpCreateRoom(RoomName(device), options, "");
  }
  // Joins wait until the creators are in, since a room must exist before it can be joined by name.
  // The result is not checked here because a creator still outside fails the check on every device
  // below.
  crowd.PumpUntil([&] {
    for (std::size_t device = 0; device < crowd.clients.size(); device += kSeatsPerRoom) {
      if (!crowd.clients[device]->InRoom()) return false;
    }
    return true;
  });
  for (std::size_t device = 0; device < crowd.clients.size(); ++device) {
    if (device % kSeatsPerRoom != 0) crowd.clients[device]->OpJoinRoom(RoomName(device));
  }
  if (!crowd.PumpUntil([&] {
        for (const auto& client : crowd.clients) {
          if (!client->InRoom()) return false;
        }
        return true;
      })) {
    std::cerr << "not every device got into its room\n";
    return 1;
  }

  // Each device raises an event once a turn, the devices' turns spread evenly over its length.
  const auto turn = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(turnSeconds));
  const auto start = Clock::now();
  std::vector<Clock::time_point> nextAt;
  nextAt.reserve(static_cast<std::size_t>(devices));
  // With 50 devices and a turn of 0.25 s the first events are 5 ms apart: device 10 starts 50 ms
  // after device 0. Without the spread all devices would raise at once, and the delays would
  // mostly show the burst.
  for (int device = 0; device < devices; ++device) nextAt.push_back(start + turn * device / devices);
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  // This loop does not sleep between passes, as a pause would be added to the measured delays.
  while (Clock::now() < end) {
    for (std::size_t device = 0; device < crowd.clients.size(); ++device) {
      if (Clock::now() < nextAt[device]) continue;
      crowd.clients[device]->Raise();
      // The next time follows from the schedule and not from now, so a late event does not push
      // back the later ones. A device that has fallen behind raises one event a pass until it has
      // caught up.
      nextAt[device] += turn;
    }
    crowd.ServiceAll();
  }
  crowd.PumpUntil([] { return false; }, std::chrono::seconds(1));  // the last deliveries

  // This takes every room as full, hence "about". With the defaults, 50 devices raising 80 events
  // each make 4000 events and 12000 expected deliveries. The last room holds only two devices,
  // whose 160 events reach one other device instead of three, so 11680 can arrive.
  const std::size_t expected = log.sentAt.size() * (kSeatsPerRoom - 1);
  std::cout << fmt::format("{} devices, {} events raised, {} deliveries of about {} expected\n", devices,
                           log.sentAt.size(), log.delaysMs.size(), expected);
  std::cout << bench::Describe("relay", bench::SpreadOf(log.delaysMs)) << "\n";
  // The clients are serviced for another second after this, so that the disconnects can go out
  // while the server is still there.
  for (auto& client : crowd.clients) client->Disconnect();
  crowd.PumpUntil([] { return false; }, std::chrono::seconds(1));
  return log.delaysMs.empty() ? 1 : 0;
}
