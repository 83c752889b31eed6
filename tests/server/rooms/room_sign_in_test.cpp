#include "room_service_fixture.h"

namespace rooms_testing {
namespace {

TEST_F(RoomServiceTest, SignInIsRefusedUnlessTokenUserAndVersionAreRight) {
  authenticator_.Issue("app", "ann", "good");
  struct Case {
    const char* name;
    wr::AuthenticateRequest request;
    wr::ReturnCode expected;
  };
  std::vector<Case> cases = {
      {"right", {"app", "1.2", "eu", "ann", {}, {{"username", "ann"}, {"token", "good"}}}, wr::ReturnCode::Ok},
      {"wrong token",
       {"app", "1.2", "eu", "ann", {}, {{"username", "ann"}, {"token", "bad"}}},
       wr::ReturnCode::AuthenticationFailed},
      {"token of another application",
       {"other", "1.2", "eu", "ann", {}, {{"username", "ann"}, {"token", "good"}}},
       wr::ReturnCode::AuthenticationFailed},
      {"username not the user",
       {"app", "1.2", "eu", "ann", {}, {{"username", "bob"}, {"token", "good"}}},
       wr::ReturnCode::AuthenticationFailed},
      {"no token", {"app", "1.2", "eu", "ann", {}, {{"username", "ann"}}}, wr::ReturnCode::AuthenticationFailed},
      {"version not served",
       {"app", "1.1", "eu", "ann", {}, {{"username", "ann"}, {"token", "good"}}},
       wr::ReturnCode::AuthenticationFailed},
      {"no region",
       {"app", "1.2", "", "ann", {}, {{"username", "ann"}, {"token", "good"}}},
       wr::ReturnCode::AuthenticationFailed},
  };
  for (const Case& c : cases) {
    Client client{nextLink_++, 0};
    Send(client, c.request);
    EXPECT_EQ(LastResponse(client).code, c.expected) << c.name;
  }
}

TEST_F(RoomServiceTest, NothingButSigningInIsAllowedBeforeSigningIn) {
  Client stranger{nextLink_++, 0};
  for (const wr::Request& request : std::vector<wr::Request>{
           wr::JoinLobbyRequest{}, wr::CreateRoomRequest{"r", "", Options(2), {}}, wr::JoinRoomRequest{"r", {}},
           wr::RaiseEventRequest{1, std::nullopt, wr::Receivers::All, {}, false}}) {
    Send(stranger, request);
    EXPECT_EQ(LastResponse(stranger).code, wr::ReturnCode::NotAllowedNow) << request.index();
  }
  EXPECT_EQ(service_.RoomCount(), 0U);
}

TEST_F(RoomServiceTest, RegionsAndVersionsKeepClientsApart) {
  Client ann = SignIn("ann", "eu");
  Client bob = SignIn("bob", "us");
  Create(ann, "table", Options(2));
  EXPECT_EQ(Join(bob, "table").code, wr::ReturnCode::RoomNotFound);
  Send(bob, wr::JoinRandomRoomRequest{"", {}, 0, true, {}});
  EXPECT_EQ(LastResponse(bob).code, wr::ReturnCode::NoMatchFound);
  Create(bob, "table", Options(2));  // the same name in another region is another room
  EXPECT_EQ(service_.RoomCount(), 2U);

  server::rooms::RoomService anyVersion(authenticator_, webhooks_);
  authenticator_.Issue("app", "cy", "t");
  authenticator_.Issue("app", "di", "t");
  auto signIn = [&](server::rooms::ConnectionId link, const std::string& user, const std::string& version) {
    anyVersion.Receive(
        link, {0, wr::AuthenticateRequest{"app", version, "eu", user, {}, {{"username", user}, {"token", "t"}}}}, 0);
  };
  signIn(1, "cy", "1.2");
  signIn(2, "di", "1.3");
  anyVersion.Receive(1, {0, wr::CreateRoomRequest{"table", "", Options(2), {}}}, 0);
  anyVersion.Receive(2, {0, wr::JoinRoomRequest{"table", {}}}, 0);
  std::vector<server::rooms::Outgoing> out = anyVersion.TakeOutgoing();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(std::get<wr::OperationResponse>(out.back().message.reply).code, wr::ReturnCode::RoomNotFound);
}

}  // namespace
}  // namespace rooms_testing
