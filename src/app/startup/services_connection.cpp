#include "app/startup/services_connection.h"

#include <exception>

#include "platform/http/curl_transport.h"
#include "platform/realtime/enet_room_transport.h"
#include "server/hosting/program_folders.h"
#include "server/hosting/stand_in_server.h"

namespace app {

namespace {

// The server inside the game serves this one device, whose HTTP client keeps at most eight connections
// to a host. Every worker that has served a connection keeps a heap of its own in the C library, so a
// pool sized for a LAN came, once the push collections had gone round all of it, to some ten MiB more.
constexpr std::size_t kOwnServerHttpsThreads = 16;

}  // namespace

ServicesConnection::ServicesConnection(ServicesConnection&&) noexcept = default;
ServicesConnection& ServicesConnection::operator=(ServicesConnection&&) noexcept = default;
ServicesConnection::~ServicesConnection() {
  if (inside_) inside_->Stop();
}

std::optional<ServicesConnection> ServicesConnection::Open(const std::optional<ServiceAddress>& server,
                                                           const std::filesystem::path& dataFolder,
                                                           std::string& error) {
  ServicesConnection connection;
  if (server) {
    connection.address_ = *server;
    return connection;
  }
  try {
    server::hosting::StandInOptions options;
    options.dataFolder = dataFolder / "server";
    options.contentFolder = server::hosting::ShippedFolder("TUMBLEYARD_CONTENT", "content");
    options.httpsThreads = kOwnServerHttpsThreads;
    connection.inside_ = std::make_unique<server::hosting::StandInServer>(std::move(options));
    connection.inside_->Start();
  } catch (const std::exception& failure) {
    error = std::string("cannot start the services inside the game: ") + failure.what();
    return std::nullopt;
  }
  auto address = ServiceAddress::Parse(connection.inside_->Address());
  if (!address) {
    error = "the services inside the game gave no usable address";
    return std::nullopt;
  }
  connection.address_ = *address;
  return connection;
}

void ServicesConnection::Connect(engine::World& world, const std::string& userAgent) const {
  platform::http::CurlTransportOptions options;
  options.userAgent = userAgent;
  options.pinnedHosts.push_back({".tumbleyard.test", address_.Endpoint(), address_.pin});
  world.http = std::make_shared<platform::http::CurlTransport>(std::move(options));
  world.rooms = std::make_shared<platform::realtime::EnetRoomTransport>(address_.Endpoint());
}

}  // namespace app
