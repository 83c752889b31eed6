#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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
// switched its subscription off receives nothing. Plain calls from any thread, one at a time.
class PushRelay {
 public:
  PushRelay(std::function<std::int64_t()> nowMilliseconds, std::function<std::string(std::size_t)> randomBytes);

  PushReply Handle(const PushRequest& request);

 private:
  struct Waiting {
    std::int64_t dueSeconds = 0;
    nlohmann::json notification;
  };
  struct Device {
    std::string appId;
    std::string token;
    bool subscribed = true;
    std::map<std::string, std::string> tags;
    std::deque<Waiting> inbox;
  };

  PushReply Register(std::string_view body);
  PushReply Update(Device& device, std::string_view body);
  PushReply Collect(Device& device);
  PushReply Post(const Device& sender, std::string_view body);
  Device* Authenticated(std::string_view id, std::string_view token);
  Device* DeviceOfToken(std::string_view token);

  std::function<std::int64_t()> now_;
  std::function<std::string(std::size_t)> randomBytes_;
  std::mutex mutex_;
  std::map<std::string, Device, std::less<>> devices_;  // by push player id
};

}  // namespace server::push
