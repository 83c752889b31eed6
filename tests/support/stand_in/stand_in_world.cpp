/*
 * Runs the server's services inside the test process and leads devices' HTTP requests and room
 * links to them. Server time is drawn from the attached device clocks: requests, severed links and
 * settling first catch up with the latest one, and the backend reads the stored result. A restart
 * closes the services, builds them again on the same folder and puts the new room host into the
 * slot that existing transports already hold. The world must outlive its devices, since their HTTP
 * transports call back into it.
 */
#include "support/stand_in/stand_in_world.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "server/ads/ad_networks.h"
#include "server/backend/backend.h"
#include "server/backend/catalogue.h"
#include "server/content/content_files.h"
#include "server/economy/economy.h"
#include "server/geo/geo_service.h"
#include "server/hosting/backend_authenticator.h"
#include "server/hosting/webhook_queue.h"
#include "server/http/service_router.h"
#include "server/push/push_relay.h"
#include "server/social/social_directory.h"
#include "server/store/database.h"
#include "server/web/web_rules.h"
#include "server/web/web_service.h"
#include "support/stand_in/in_process_http_transport.h"

namespace testing_support {

namespace {

// Server time is this base plus the latest device time: a clock at 2.5 s gives 1'767'225'602'500.
constexpr std::int64_t kUtcStartMs = 1'767'225'600'000;

// Without the variable the path is relative, so the tests must then run from the folder that holds
// the content.
std::filesystem::path ContentFolder() {
  const char* content = std::getenv("TUMBLEYARD_CONTENT");
  return content != nullptr ? std::filesystem::path(content) : std::filesystem::path("content");
}

std::filesystem::path FreshFolder(std::uint64_t seed) {
  std::random_device entropy;
  auto folder = std::filesystem::temp_directory_path() / ("stand-in-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(seed) + "-" + std::to_string(entropy()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// Declared in the order they are built, as in the server program.
struct StandInWorld::Services {
  // Members are built in the order of their declarations below, whatever the order of this list,
  // and the later ones take references to the earlier ones.
  Services(const std::filesystem::path& folder, const StandInWorldOptions& options,
           server::backend::BackendSettings settings)
      : database(server::store::Database::Open(folder / "backend.sqlite")),
        push(server::store::Database::Open(folder / "backend.sqlite"), settings.nowMilliseconds, settings.randomBytes),
        backend(*database, server::backend::Catalogue::Load(ContentFolder() / "catalogue.json"), std::move(settings)),
        economy(backend, server::economy::LoadEconomySettings(ContentFolder() / "config.json")),
        webhooks(economy, "test-" + std::to_string(options.seed)),
        authenticator(backend),
        content(ContentFolder()),
        web(backend, server::web::LoadWebRules(ContentFolder() / "config.json")),
        geo(options.country),
        social(backend),
        ads(backend, server::ads::StandInAdNetworks()),
        router(backend, {&content, &web, &geo, &social, &ads, &push}),
        rooms(std::make_shared<server::rooms::InProcessRoomHost>(
            authenticator, webhooks, options.seed, server::rooms::LinkDelays{options.minDelayMs, options.maxDelayMs})) {
  }
  // The queue stops before any member is destroyed, while the economy it books into still exists.
  ~Services() { webhooks.Stop(); }

  std::unique_ptr<server::store::Database> database;
  // Must stay ahead of the backend: it is given two functions out of the settings, which the
  // backend's initialiser then moves away.
  server::push::PushRelay push;
  server::backend::Backend backend;
  server::economy::Economy economy;
  server::hosting::WebhookQueue webhooks;
  server::hosting::BackendAuthenticator authenticator;
  server::content::ContentFiles content;
  server::web::WebService web;
  server::geo::GeoService geo;
  server::social::SocialDirectory social;
  server::ads::AdNetworks ads;
  server::http::ServiceRouter router;
  // Shared with the room slot, so resetting the services alone does not end the host; the slot has
  // to let go of it first.
  std::shared_ptr<server::rooms::InProcessRoomHost> rooms;
};

StandInWorld::StandInWorld(StandInWorldOptions options)
    : options_(std::move(options)), folder_(FreshFolder(options_.seed)) {
  Restart();
}

StandInWorld::~StandInWorld() {
  // Closing the slot's handle first makes links still held by devices count as lost before the
  // services behind them go.
  if (roomSlot_) roomSlot_->Replace(nullptr);
  services_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void StandInWorld::Restart() {
  // The slot is still null on the first call, which comes from the constructor.
  if (roomSlot_) roomSlot_->Replace(nullptr);
  services_.reset();
  server::backend::BackendSettings settings;
  // Reads only the stored atomic, never the device clocks, because the call may come from another
  // thread.
  settings.nowMilliseconds = [this] { return kUtcStartMs + nowMs_.load(); };
  // Shared ownership makes copies of the function below draw from one sequence. Each restart
  // begins that sequence again from the seed.
  auto random = std::make_shared<std::mt19937_64>(options_.seed);
  settings.randomBytes = [random](std::size_t count) {
    std::string bytes(count, '\0');
    // Keeps the low eight bits of each draw: one ending in 0x1a7 gives the byte 0xa7.
    for (char& byte : bytes) byte = static_cast<char>((*random)() & 0xff);
    return bytes;
  };
  // The folder is the one used before, so the database comes back with what was stored in it.
  services_ = std::make_unique<Services>(folder_, options_, std::move(settings));
  services_->rooms->Service().SetObserver(roomObserver_);
  if (roomSlot_) {
    // Only the slot's content changes; transports keep the same slot, and their next link finds
    // the new host.
    roomSlot_->Replace(services_->rooms);
  } else {
    roomSlot_ = std::make_shared<rooms_testing::RoomHostSlot>(services_->rooms);
  }
}

void StandInWorld::Attach(engine::World& world, std::optional<server::rooms::LinkDelays> delays) {
  // Held weakly, so a device that is gone does not have its clock kept alive here.
  clocks_.push_back(world.clock);
  const auto answer = [this](const server::http::ServiceRequest& request) { return Answer(request); };
  const HttpDelays http =
      delays ? HttpDelays{delays->minMs, delays->maxMs} : HttpDelays{options_.minDelayMs, options_.maxDelayMs};
  // Each attachment gets a seed of its own: with option seed 1 the first takes 1001 and the second
  // 1002. A restarted device attaches again and takes the next number.
  world.http = std::make_shared<InProcessHttpTransport>(answer, world.clock, options_.seed * 1000 + ++attached_, http);
  world.rooms = std::make_shared<rooms_testing::InProcessRoomTransport>(roomSlot_, world.clock, delays);
}

void StandInWorld::SeverRoomLink(const engine::World& world) {
  auto* transport = dynamic_cast<rooms_testing::InProcessRoomTransport*>(world.rooms.get());
  // Zero means that the transport has not opened a link yet, so there is nothing to cut.
  if (transport == nullptr || transport->LastLink() == 0) return;
  CatchUp();
  services_->rooms->Sever(transport->LastLink(), nowMs_.load());
}

void StandInWorld::ObserveRooms(server::rooms::RoomObserver* observer) {
  // Remembered as well as set, because a restart builds a new room service that has to be told
  // again.
  roomObserver_ = observer;
  services_->rooms->Service().SetObserver(observer);
}

void StandInWorld::SetRoomsReachable(const engine::World& world, bool reachable) {
  if (auto* transport = dynamic_cast<rooms_testing::InProcessRoomTransport*>(world.rooms.get())) {
    transport->SetReachable(reachable);
  }
}

server::backend::Backend& StandInWorld::Backend() { return services_->backend; }

server::http::ServiceReply StandInWorld::Answer(const server::http::ServiceRequest& request) {
  CatchUp();
  return services_->router.Answer(request);
}

void StandInWorld::SettleForwarded() {
  CatchUp();
  services_->webhooks.Drain();
}

// Time only moves forward: with 3000 stored and clocks at 1.2 s and 3.4 s it becomes 3400, and it
// stays there when the faster device is gone.
void StandInWorld::CatchUp() {
  std::int64_t latest = nowMs_.load();
  for (const auto& clock : clocks_) {
    if (const auto alive = clock.lock())
      latest = std::max<std::int64_t>(latest, std::llround(alive->Seconds() * 1000.0));
  }
  nowMs_.store(latest);
}

}  // namespace testing_support
