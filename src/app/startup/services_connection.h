#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/service_address.h"
#include "engine/core/world.h"

namespace server::hosting {
class StandInServer;
}

namespace app {

// The game's way to its outside services: a server given on the command line, or else one started
// inside the game with its data beside the game's. Every name under tumbleyard.test then reaches
// that server, which must show the pinned key.
class ServicesConnection {
 public:
  // Nothing, with a reason, when the server inside cannot start.
  static std::optional<ServicesConnection> Open(const std::optional<ServiceAddress>& server,
                                                const std::filesystem::path& dataFolder, std::string& error);
  ServicesConnection(ServicesConnection&&) noexcept;
  ServicesConnection& operator=(ServicesConnection&&) noexcept;
  ~ServicesConnection();

  const ServiceAddress& Address() const { return address_; }
  // Hands the world an HTTP transport and a room transport that lead to the server.
  void Connect(engine::World& world, const std::string& userAgent) const;

 private:
  ServicesConnection() = default;
  ServiceAddress address_;
  std::unique_ptr<server::hosting::StandInServer> inside_;
};

}  // namespace app
