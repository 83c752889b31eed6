/*
 * Signs a client in with fixed application details and turns its callbacks into log lines that
 * tests compare as text. Each override calls the base first, so the client's own state is up to
 * date when the line is written.
 */
#include "recording_client.h"

#include <fmt/format.h>

namespace rooms_testing {

namespace pr = platform::realtime;

bool RecordingClient::Connect(const std::string& user, const std::string& region) {
  SetAppId("app");
  SetAppVersion("1.2");
  SetUserId(user);
  AddAuthParameter("username", user);
  AddAuthParameter("token", "token-" + user);
  return ConnectToRegionMaster(region);
}

void RecordingClient::DebugReturn(pr::DebugLevel level, const std::string& message) {
  RealtimeClient::DebugReturn(level, message);
  log.push_back(fmt::format("debug {}", static_cast<int>(level)));
}

void RecordingClient::OnOperationResponse(const wire::realtime::OperationResponse& response) {
  RealtimeClient::OnOperationResponse(response);
  log.push_back(fmt::format("response {} {}", static_cast<int>(response.operation), static_cast<int>(response.code)));
}

void RecordingClient::OnStatusChanged(pr::StatusCode status) {
  // Read before the base runs, since the base may move the state on from Disconnecting. The suffix
  // tells a requested disconnect, "status 1025 asked", from a lost link, "status 1025".
  bool wasDisconnecting = State() == pr::ClientState::Disconnecting;
  RealtimeClient::OnStatusChanged(status);
  log.push_back(fmt::format("status {}{}", static_cast<int>(status), wasDisconnecting ? " asked" : ""));
}

void RecordingClient::OnEvent(const pr::RoomEvent& event) {
  RealtimeClient::OnEvent(event);
  // A property change is logged by key and actor and returns early, so it adds no second "event"
  // line.
  if (const auto* change = std::get_if<wire::realtime::PropertiesChangedEvent>(&event.Wire())) {
    log.push_back(fmt::format("set {} of {}", change->key, change->actor));
    return;
  }
  // The event may carry no actor; the line then ends at the number, as in "event 2 actor 1".
  std::string user = event.Actor() != nullptr ? " " + event.Actor()->userId : "";
  log.push_back(fmt::format("event {} actor {}{}", event.Code(), event.ActorNumber(), user));
}

}  // namespace rooms_testing
