#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "server/rooms/room_service.h"
#include "support/room_test_doubles.h"
#include "wire/realtime/limits.h"

namespace rooms_testing {

namespace wr = wire::realtime;

// A room service fed by hand: each client is a (link, number) pair, and what the service sends is
// sorted into each client's inbox.
class RoomServiceTest : public ::testing::Test {
 public:
  static wr::RoomOptions Options(std::uint8_t maxPlayers, std::int32_t playerTtlMs = 0);

 protected:
  struct Client {
    server::rooms::ConnectionId link;
    std::uint8_t number;
  };

  RoomServiceTest() : service_(authenticator_, webhooks_, server::rooms::RoomServiceSettings{{"1.2"}, 4096}) {}

  // A signed-in client of its own link, unless a link is named.
  Client SignIn(const std::string& user, const std::string& region = "eu", wr::ClientRole role = wr::ClientRole::User,
                server::rooms::ConnectionId link = 0);
  void Send(Client client, wr::Request request);
  // What reached the client since the last look.
  std::vector<wr::Reply> Take(Client client);
  wr::OperationResponse LastResponse(Client client);
  std::int32_t Create(Client client, const std::string& room, wr::RoomOptions options, const std::string& lobby = "");
  wr::OperationResponse Join(Client client, const std::string& room);
  void Drop(Client client) { service_.Drop(client.link, nowMs_); }
  void Pass(std::int64_t ms) {
    nowMs_ += ms;
    service_.Tick(nowMs_);
  }

  TableAuthenticator authenticator_;
  RecordingWebhooks webhooks_;
  server::rooms::RoomService service_;
  std::int64_t nowMs_ = 1000;
  server::rooms::ConnectionId nextLink_ = 1;
  std::map<std::pair<server::rooms::ConnectionId, std::uint8_t>, std::vector<wr::Reply>> inboxes_;
  std::map<server::rooms::ConnectionId, std::uint8_t> nextNumber_;
};

}  // namespace rooms_testing
