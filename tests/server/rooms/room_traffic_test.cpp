#include "room_service_fixture.h"

namespace rooms_testing {
namespace {

// What a client saw of the room, as "event <code> from <actor>" and "set <key> of <actor>".
std::vector<std::string> Story(const std::vector<wr::Reply>& replies) {
  std::vector<std::string> story;
  for (const wr::Reply& reply : replies) {
    if (const auto* event = std::get_if<wr::CustomEvent>(&reply)) {
      story.push_back("event " + std::to_string(event->code) + " from " + std::to_string(event->sender));
    } else if (const auto* change = std::get_if<wr::PropertiesChangedEvent>(&reply)) {
      story.push_back("set " + change->key + " of " + std::to_string(change->actor));
    }
  }
  return story;
}

class RoomTrafficTest : public RoomServiceTest {
 protected:
  void SetUp() override {
    ann_ = SignIn("ann");
    bob_ = SignIn("bob");
    cy_ = SignIn("cy");
    Create(ann_, "table", Options(4));
    Join(bob_, "table");
    Join(cy_, "table");
    for (Client c : {ann_, bob_, cy_}) Take(c);
  }
  void Raise(Client from, std::uint8_t code, wr::Receivers receivers, std::vector<std::int32_t> targets = {},
             bool forward = false) {
    Send(from, wr::RaiseEventRequest{code, wr::EventData{{1, wr::Value::Byte(code)}}, receivers, std::move(targets),
                                     forward});
  }
  Client ann_{}, bob_{}, cy_{};
};

TEST_F(RoomTrafficTest, EveryoneSeesOneOrderAndOnlyTheReceiversNamed) {
  Raise(bob_, 4, wr::Receivers::All);
  Send(cy_, wr::SetPropertiesRequest{2, "dr", wr::Value::Items({}), false});
  Raise(ann_, 2, wr::Receivers::All);
  Raise(cy_, 51, wr::Receivers::Listed, {3});
  Raise(bob_, 101, wr::Receivers::Master);
  Raise(ann_, 5, wr::Receivers::Listed, {2, 3, 9});

  EXPECT_EQ(Story(Take(ann_)),
            (std::vector<std::string>{"event 4 from 2", "set dr of 2", "event 2 from 1", "event 101 from 2"}));
  EXPECT_EQ(Story(Take(bob_)),
            (std::vector<std::string>{"event 4 from 2", "set dr of 2", "event 2 from 1", "event 5 from 1"}));
  EXPECT_EQ(Story(Take(cy_)),
            (std::vector<std::string>{"event 4 from 2", "event 2 from 1", "event 51 from 3", "event 5 from 1"}))
      << "a writer is not told of its own write";
}

TEST_F(RoomTrafficTest, ForwardedEventsAndWritesReachTheWebhooksWithRoomAndSender) {
  Raise(bob_, 8, wr::Receivers::All, {}, true);
  Raise(bob_, 11, wr::Receivers::All);
  Send(ann_, wr::SetPropertiesRequest{2, "kk", wr::Value::Bool(true), true});
  Send(ann_, wr::SetPropertiesRequest{2, "tk", wr::Value::Items({}), false});
  Send(ann_, wr::SetPropertiesRequest{0, "go", wr::Value::Bool(true), true});

  ASSERT_EQ(webhooks_.events.size(), 1U);
  EXPECT_EQ(webhooks_.events[0].code, 8);
  EXPECT_EQ(webhooks_.events[0].origin.room, "table");
  EXPECT_EQ(webhooks_.events[0].origin.userId, "bob");
  EXPECT_EQ(webhooks_.events[0].origin.region, "eu");
  EXPECT_EQ(webhooks_.events[0].data->at(1), wr::Value::Byte(8));
  ASSERT_EQ(webhooks_.properties.size(), 2U);
  EXPECT_EQ(webhooks_.properties[0].key, "kk");
  EXPECT_EQ(webhooks_.properties[0].target, 2);
  EXPECT_EQ(webhooks_.properties[0].origin.userId, "ann");
  EXPECT_EQ(webhooks_.properties[1].target, 0);
}

TEST_F(RoomTrafficTest, BadRequestsInARoomAreAnsweredAndChangeNothing) {
  Raise(ann_, 201, wr::Receivers::All);
  EXPECT_EQ(LastResponse(ann_).code, wr::ReturnCode::InvalidRequest) << "codes above 200 are the service's";
  Send(ann_, wr::SetPropertiesRequest{9, "c", wr::Value::Byte(1), true});
  EXPECT_EQ(LastResponse(ann_).code, wr::ReturnCode::ActorNotFound);
  for (std::size_t i = 0; i < wr::kMaxTableEntries; ++i) {
    Send(ann_, wr::SetPropertiesRequest{1, "k" + std::to_string(i), wr::Value::Byte(0), false});
  }
  Send(ann_, wr::SetPropertiesRequest{1, "one-too-many", wr::Value::Byte(0), false});
  EXPECT_EQ(LastResponse(ann_).code, wr::ReturnCode::LimitReached);
  Send(ann_, wr::SetPropertiesRequest{1, "k0", wr::Value(), false});
  Send(ann_, wr::SetPropertiesRequest{1, "one-too-many", wr::Value::Byte(0), false});
  EXPECT_EQ(LastResponse(ann_).message, "no response") << "room again after a removal";
  EXPECT_TRUE(webhooks_.properties.empty());
  EXPECT_EQ(Story(Take(bob_)).size(), wr::kMaxTableEntries + 2);
}

}  // namespace
}  // namespace rooms_testing
