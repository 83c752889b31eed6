/*
 * Test doubles for the room server's two outward calls: one checks users against tokens that the
 * test issued beforehand, the other keeps what the server reports so that the test can look at it.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/rooms/authenticator.h"
#include "server/rooms/webhooks.h"

namespace rooms_testing {

// Tokens issued for (application, user), as the backend would have.
class TableAuthenticator final : public server::rooms::Authenticator {
 public:
  void Issue(std::string appId, std::string userId, std::string token) {
    // Issuing again for the same pair replaces the token, and the earlier one is refused from then
    // on.
    tokens_[{std::move(appId), std::move(userId)}] = std::move(token);
  }
  bool Verify(const std::string& appId, const std::string& userId, const std::string& token) override {
    auto found = tokens_.find({appId, userId});
    return found != tokens_.end() && found->second == token;
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> tokens_;
};

// Copies are kept in order of arrival within each list; the order between the three kinds is not
// recorded.
class RecordingWebhooks final : public server::rooms::Webhooks {
 public:
  void EventForwarded(const server::rooms::ForwardedEvent& event) override { events.push_back(event); }
  void PropertyForwarded(const server::rooms::ForwardedProperty& property) override { properties.push_back(property); }
  void RoomClosed(const server::rooms::ClosedRoom& room) override { closed.push_back(room); }

  std::vector<server::rooms::ForwardedEvent> events;
  std::vector<server::rooms::ForwardedProperty> properties;
  std::vector<server::rooms::ClosedRoom> closed;
};

}  // namespace rooms_testing
