#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/http/service_router.h"

namespace httplib {
class SSLServer;
}

namespace server::backend {
class Backend;
}

namespace server::http {

class ServerKey;

class ListenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The services' one HTTPS port. Each request goes to the service its Host names; the calls
// themselves are answered by plain request-to-reply code.
class HttpsFront {
 public:
  // Fifty devices with a connection or two each, and room for slow ones: a kept-alive connection holds
  // a thread until it goes quiet for the keep-alive time.
  static constexpr std::size_t kThreads = 128;

  HttpsFront(const ServerKey& key, backend::Backend& backend, OtherHosts otherHosts = {},
             std::size_t threads = kThreads);
  ~HttpsFront();
  HttpsFront(const HttpsFront&) = delete;
  HttpsFront& operator=(const HttpsFront&) = delete;

  // Binds at once, so that a busy port is known before anything is printed. Port 0 takes a free one.
  // Returns the port bound; throws ListenError.
  int Bind(const std::string& host, int port);
  // Answers until Stop; call on a thread of its own.
  void Run();
  // From any thread; Run returns once the requests in progress have their replies.
  void Stop();

 private:
  void Route();

  std::unique_ptr<httplib::SSLServer> server_;
  ServiceRouter router_;
  int listenSocket_ = -1;
};

}  // namespace server::http
