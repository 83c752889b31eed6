#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/backend/backend_settings.h"

namespace server::hosting {

struct StandInOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;  // the catalogue and the remote configuration
  std::string host = "127.0.0.1";
  int port = 0;         // 0: a free one
  std::string country;  // what the geo-IP lookup answers; empty: the machine's locale decides
  backend::BackendSettings backendSettings = backend::SystemBackendSettings();
  std::size_t httpsThreads = 0;  // the HTTPS workers; 0: enough for the devices of a LAN
};

// The stand-in for the outside services in one piece: the backend behind HTTPS and the rooms over
// UDP on the same port number, the rooms checking tokens with the backend and forwarding their
// stream into the match economy. The program runs one; the game runs one inside itself.
class StandInServer {
 public:
  // Opens the data folder and binds both ports at once, so that every failure is known before the
  // address is shown. Throws std::runtime_error (or one of its kinds) with one line saying why.
  explicit StandInServer(StandInOptions options);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  // Starts answering HTTPS; the rooms answer from construction on.
  void Start();
  // Ends both at once and books what the rooms had forwarded; safe to call twice.
  void Stop();

  int Port() const { return port_; }
  // "HOST:PORT#PIN", the host bracketed when it is an IPv6 address.
  std::string Address() const;
  // Returns once the forwarded items so far are booked.
  void SettleForwarded();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string host_;
  int port_ = 0;
  std::thread serving_;
};

}  // namespace server::hosting
