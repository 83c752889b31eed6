#pragma once

#include <string>
#include <vector>

#include "platform/realtime/realtime_client.h"

namespace rooms_testing {

// A client that writes down every callback, after the base has run, as a line of text.
class RecordingClient : public platform::realtime::RealtimeClient {
 public:
  using RealtimeClient::RealtimeClient;

  std::vector<std::string> log;

  // Signs in as the given user with the token the tests issue for it.
  bool Connect(const std::string& user, const std::string& region = "eu");

 protected:
  void DebugReturn(platform::realtime::DebugLevel level, const std::string& message) override;
  void OnOperationResponse(const wire::realtime::OperationResponse& response) override;
  void OnStatusChanged(platform::realtime::StatusCode status) override;
  void OnEvent(const platform::realtime::RoomEvent& event) override;
};

}  // namespace rooms_testing
