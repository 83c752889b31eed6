#include "app/startup/services_connection.h"

#include <exception>

#include "platform/http/curl_transport.h"
#include "platform/realtime/enet_room_transport.h"
#include "server/hosting/program_folders.h"
#include "server/hosting/stand_in_server.h"

namespace app {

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
