#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/database.h"
#include "server/store/push_store.h"

namespace server::push {

struct PushReply {
  int status = 200;
  std::string body;
};

struct PushRequest {
  std::string_view method;
  std::string_view path;
  std::string_view token;  // the caller's push token, empty when none was sent
  std::string_view body;
};

// The push-notification service: devices register a secret push token and receive a push player id,
// post pushes to other players' ids, and collect the pushes that are due for them. A device that has
// switched its subscription off receives nothing. Registrations and waiting pushes are kept in the
// server's store, on a connection of the relay's own, so a restart of the server loses neither.
// Plain calls from any thread, one at a time.
class PushRelay {
 public:
  PushRelay(std::unique_ptr<store::Database> database, std::function<std::int64_t()> nowMilliseconds,
            std::function<std::string(std::size_t)> randomBytes);

  PushReply Handle(const PushRequest& request);

 private:
  using Device = store::PushDevice;

  PushReply Route(const PushRequest& request);
  PushReply Register(std::string_view body);
  PushReply Update(const Device& device, std::string_view body);
  PushReply Collect(const Device& device);
  PushReply Post(const Device& sender, std::string_view body);
  std::optional<Device> Authenticated(std::string_view id, std::string_view token);
  std::optional<Device> DeviceOfToken(std::string_view token);

  std::unique_ptr<store::Database> database_;
  store::PushStore devices_;
  std::function<std::int64_t()> now_;
  std::function<std::string(std::size_t)> randomBytes_;
  std::mutex mutex_;
};

}  // namespace server::push
