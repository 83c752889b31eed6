/*
 * Runs the room service for the tests: signs clients in, sends their requests at the simulated
 * time and sorts the service's output into one inbox per client. Reading an inbox empties it. The
 * helpers that return a response read it too, so events waiting there are gone for a later Take.
 */
#include "room_service_fixture.h"

namespace rooms_testing {

RoomServiceTest::Client RoomServiceTest::SignIn(const std::string& user, const std::string& region, wr::ClientRole role,
                                                server::rooms::ConnectionId link) {
  // Link 0 asks for a new link. A given link is shared, and the clients on it are told apart by a
  // number counted per link.
  if (link == 0) link = nextLink_++;
  Client client{link, nextNumber_[link]++};
  authenticator_.Issue("app", user, "token-" + user);
  Send(client,
       wr::AuthenticateRequest{"app", "1.2", region, user, role, {{"username", user}, {"token", "token-" + user}}});
  EXPECT_EQ(LastResponse(client).code, wr::ReturnCode::Ok) << user;
  return client;
}

void RoomServiceTest::Send(Client client, wr::Request request) {
  service_.Receive(client.link, wr::ClientMessage{client.number, std::move(request)}, nowMs_);
}

std::vector<wr::Reply> RoomServiceTest::Take(Client client) {
  // The service hands out the replies for all clients together, so those for others are stored
  // until their own Take.
  for (server::rooms::Outgoing& out : service_.TakeOutgoing()) {
    inboxes_[{out.connection, out.message.client}].push_back(std::move(out.message.reply));
  }
  return std::exchange(inboxes_[{client.link, client.number}], {});
}

wr::OperationResponse RoomServiceTest::LastResponse(Client client) {
  // Starts out as a failure, so a missing reply cannot be mistaken for Ok.
  wr::OperationResponse last;
  last.code = wr::ReturnCode::LimitReached;
  last.message = "no response";
  for (const wr::Reply& reply : Take(client)) {
    if (const auto* response = std::get_if<wr::OperationResponse>(&reply)) last = *response;
  }
  return last;
}

std::int32_t RoomServiceTest::Create(Client client, const std::string& room, wr::RoomOptions options,
                                     const std::string& lobby) {
  Send(client, wr::CreateRoomRequest{room, lobby, std::move(options), {}});
  wr::OperationResponse response = LastResponse(client);
  EXPECT_EQ(response.code, wr::ReturnCode::Ok) << response.message;
  return response.ownActor;
}

wr::OperationResponse RoomServiceTest::Join(Client client, const std::string& room) {
  Send(client, wr::JoinRoomRequest{room, {}});
  return LastResponse(client);
}

// Users are checked on joining, so a second client of the same user is refused unless a test
// changes the options.
wr::RoomOptions RoomServiceTest::Options(std::uint8_t maxPlayers, std::int32_t playerTtlMs) {
  wr::RoomOptions options;
  options.maxPlayers = maxPlayers;
  options.playerTtlMs = playerTtlMs;
  options.publishUserId = true;
  options.checkUserOnJoin = true;
  return options;
}

}  // namespace rooms_testing
