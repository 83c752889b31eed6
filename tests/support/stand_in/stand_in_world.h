#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "server/http/service_request.h"
#include "support/stand_in/in_process_room_transport.h"

namespace server::backend {
class Backend;
}

namespace testing_support {

struct StandInWorldOptions {
  std::uint64_t seed = 1;
  std::int64_t minDelayMs = 5;  // each HTTP request and room message takes a delay in this range
  std::int64_t maxDelayMs = 40;
  std::string country = "DE";  // what the geo-IP lookup answers
};

// The stand-in services in this process, the very code of the server program: the backend on SQLite in
// a folder of its own, the web service, the content of the repository, geo-IP, and the rooms with their
// forwarded stream booked by the economy. Devices reach it through their own clocks; the server's time
// is the latest that any of them has reached.
class StandInWorld {
 public:
  explicit StandInWorld(StandInWorldOptions options = {});
  ~StandInWorld();
  StandInWorld(const StandInWorld&) = delete;
  StandInWorld& operator=(const StandInWorld&) = delete;

  // Leads the world's HTTP and room transports here, with delays on the world's clock: the options'
  // range, or the device's own when given.
  void Attach(engine::World& world, std::optional<server::rooms::LinkDelays> delays = std::nullopt);
  server::backend::Backend& Backend();
  // One request answered as a device's would be, at the world's present time.
  server::http::ServiceReply Answer(const server::http::ServiceRequest& request);
  // The device's room link is lost at once, both ways, as when its network goes.
  void SeverRoomLink(const engine::World& world);
  // The device's network comes and goes: while unreachable, every room link it opens is lost at once.
  static void SetRoomsReachable(const engine::World& world, bool reachable);
  // Returns once the forwarded room stream so far is booked.
  void SettleForwarded();
  // What the rooms do, told to the observer from now on, across restarts too; null stops it.
  void ObserveRooms(server::rooms::RoomObserver* observer);
  // As a restart of the server: everything is closed and opened again from its folder, and every
  // room link is cut.
  void Restart();
  const std::filesystem::path& DataFolder() const { return folder_; }

 private:
  struct Services;

  // The server reads its time from another thread too, so the latest device time is kept apart.
  void CatchUp();

  StandInWorldOptions options_;
  std::filesystem::path folder_;
  std::uint64_t attached_ = 0;
  std::atomic<std::int64_t> nowMs_{0};
  std::vector<std::weak_ptr<engine::Clock>> clocks_;
  std::unique_ptr<Services> services_;
  std::shared_ptr<rooms_testing::RoomHostSlot> roomSlot_;
  server::rooms::RoomObserver* roomObserver_ = nullptr;
};

}  // namespace testing_support
