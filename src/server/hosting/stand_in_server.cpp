/*
 * Builds all the services from one set of options and runs them as a unit. The constructor opens
 * the stores, binds the HTTPS front and then creates the rooms on the same port number, while
 * Start only puts the front on its own thread. The rooms verify tokens through the backend and
 * send their stream through the webhook queue into the economy. Stop goes from the source of the
 * work to its end: front, rooms, queue.
 */
#include "server/hosting/stand_in_server.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "server/ads/ad_networks.h"
#include "server/backend/backend.h"
#include "server/backend/catalogue.h"
#include "server/content/content_files.h"
#include "server/economy/economy.h"
#include "server/geo/country.h"
#include "server/geo/geo_service.h"
#include "server/hosting/backend_authenticator.h"
#include "server/hosting/webhook_queue.h"
#include "server/http/https_front.h"
#include "server/http/server_key.h"
#include "server/push/push_relay.h"
#include "server/rooms/room_server.h"
#include "server/social/social_directory.h"
#include "server/store/data_folder.h"
#include "server/store/database.h"
#include "server/web/web_rules.h"
#include "server/web/web_service.h"

namespace server::hosting {

namespace {

constexpr std::size_t kRunIdBytes = 8;

std::string Hex(const std::string& bytes) {
  std::string text;
  // A plain char may be signed; the cast makes byte 0xff come out as "ff" and not as a negative
  // number.
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string CountryOf(const StandInOptions& options) {
  // A country from the options is passed on as it stands; the GeoService constructor throws when
  // it is not a two-letter code.
  if (!options.country.empty()) return options.country;
  return geo::MachineCountry(std::getenv("LC_ALL"), std::getenv("LANG"));
}

}  // namespace

// Declared in the order they are built; Stop takes them down from the rooms inwards.
struct StandInServer::Parts {
  // Takes the options by reference to non-const because the backend settings are moved out of
  // them; the host and port stay usable for the caller.
  explicit Parts(StandInOptions& options)
      : folder(options.dataFolder),
        database(store::Database::Open(folder.File("backend.sqlite"))),
        key(http::ServerKey::LoadOrCreate(folder.Path())),
        run(Hex(options.backendSettings.randomBytes(kRunIdBytes))),
        push(store::Database::Open(folder.File("backend.sqlite")), options.backendSettings.nowMilliseconds,
             options.backendSettings.randomBytes),
        backend(*database, backend::Catalogue::Load(options.contentFolder / "catalogue.json"),
                std::move(options.backendSettings)),
        economy(backend, economy::LoadEconomySettings(options.contentFolder / "config.json")),
        webhooks(economy, run),
        authenticator(backend),
        content(options.contentFolder),
        web(backend, web::LoadWebRules(options.contentFolder / "config.json")),
        geo(CountryOf(options)),
        social(backend),
        ads(backend, ads::StandInAdNetworks()),
        front(key, backend, {&content, &web, &geo, &social, &ads, &push},
              options.httpsThreads > 0 ? options.httpsThreads : http::HttpsFront::kThreads) {}

  // Members are initialised in this order. `run` and `push` use the clock and random source of the
  // backend settings, so both must stay ahead of `backend`, which moves those settings away.
  store::DataFolder folder;
  std::unique_ptr<store::Database> database;
  http::ServerKey key;
  std::string run;
  push::PushRelay push;
  backend::Backend backend;
  economy::Economy economy;
  WebhookQueue webhooks;
  BackendAuthenticator authenticator;
  content::ContentFiles content;
  web::WebService web;
  geo::GeoService geo;
  social::SocialDirectory social;
  ads::AdNetworks ads;
  // Holds pointers to the services above, so it is declared after them and destroyed before them.
  http::HttpsFront front;
  // Empty until the front has bound its port. The rooms refer to the authenticator and the queue,
  // so they must go before either.
  std::unique_ptr<rooms::RoomServer> rooms;
  bool serving = false;
  // Set by the front's thread and polled by Stop on another, hence atomic; `serving` is touched
  // only by Start and Stop.
  std::atomic<bool> served{false};
};

StandInServer::StandInServer(StandInOptions options) : parts_(std::make_unique<Parts>(options)), host_(options.host) {
  // Port 0 becomes a real number only here, and the rooms need that number, so they are built
  // afterwards.
  port_ = parts_->front.Bind(options.host, options.port);
  rooms::RoomServerOptions roomOptions;
  roomOptions.host = options.host;
  roomOptions.port = static_cast<std::uint16_t>(port_);
  parts_->rooms = std::make_unique<rooms::RoomServer>(roomOptions, parts_->authenticator, parts_->webhooks);
}

StandInServer::~StandInServer() { Stop(); }

void StandInServer::Start() {
  if (parts_->serving) return;
  parts_->serving = true;
  // Cleared before the thread exists: done later, it could wipe out the thread's own true and
  // leave Stop looping for ever.
  parts_->served = false;
  serving_ = std::thread([this] {
    parts_->front.Run();
    parts_->served = true;
  });
}

void StandInServer::Stop() {
  if (parts_->serving) {
    // A stop that comes before the front has begun to listen is lost, so it is repeated until the
    // front has ended.
    while (!parts_->served) {
      parts_->front.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    serving_.join();
    parts_->serving = false;
  }
  // The rooms go first, since a stopped queue refuses whatever they still forward. Repeating these
  // two calls does nothing more.
  parts_->rooms.reset();
  parts_->webhooks.Stop();
}

std::string StandInServer::Address() const {
  const std::string shownHost = host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_;
  return fmt::format("{}:{}#{}", shownHost, port_, parts_->key.Pin());
}

void StandInServer::SettleForwarded() { parts_->webhooks.Drain(); }

}  // namespace server::hosting
