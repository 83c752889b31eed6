/*
 * Drives the push relay through its request handler: devices register with a token, post
 * notifications to player ids and collect them from their inbox. The fixture owns the clock and
 * the id source, so the tests depend on neither real time nor chance, and the relay keeps its
 * state in a database file in a folder per test. Reading an inbox empties it, so the order of
 * reads matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "server/push/push_relay.h"
#include "wire/push/universal_time.h"

namespace {

using nlohmann::json;
using server::push::PushRelay;

// A relay on a clock that moves only when told, with counted ids, over a store of its own.
class PushRelayTest : public testing::Test {
 protected:
  PushRelayTest() {
    std::filesystem::create_directories(folder_);
    Reopen();
  }
  ~PushRelayTest() override {
    // The relay must let go of its database before the folder is deleted.
    relay_.reset();
    std::filesystem::remove_all(folder_);
  }
  // As the server starting again over the same file.
  void Reopen() {
    // The old relay goes first; a plain assignment would build the new one while the old still had
    // the file open.
    relay_.reset();
    // An id is one character repeated, with its code going up by one per call: a request for 3
    // gives three bytes of 1, the next three of 2. The count in made_ carries on through Reopen,
    // so a restarted relay does not begin again with the ids it gave before.
    relay_ = std::make_unique<PushRelay>(
        server::store::Database::Open(folder_ / "backend.sqlite"), [this] { return now_; },
        [this](std::size_t count) { return std::string(count, static_cast<char>(++made_)); });
  }

  // A null body is sent as an empty string. The reply is parsed whatever its status, so a refusal
  // must carry JSON too or the parse throws.
  json Call(std::string_view method, std::string_view path, const std::string& token, const json& body,
            int* status = nullptr) {
    const auto reply = relay_->Handle({method, path, token, body.is_null() ? std::string() : body.dump()});
    if (status != nullptr) *status = reply.status;
    return json::parse(reply.body);
  }
  // The token serves both as the caller's proof and as the identifier. A reply without an id makes
  // the conversion to string throw, which fails the test.
  std::string Register(const std::string& token) {
    return Call("POST", "/api/v1/players", token, {{"app_id", "app"}, {"identifier", token}})["id"];
  }
  json Post(const std::string& token, json post, int* status = nullptr) {
    return Call("POST", "/api/v1/notifications", token, post, status);
  }
  static json PostTo(const std::vector<std::string>& ids) {
    return {{"headings", {{"en", "Hello"}}},
            {"contents", {{"en", "Join me"}}},
            {"include_player_ids", ids},
            {"data", {{"type", "INVITE_TABLE"}}}};
  }
  json Inbox(const std::string& id, const std::string& token, int* status = nullptr) {
    return Call("GET", "/api/v1/players/" + id + "/notifications", token, nullptr, status);
  }

  // The process id and the test name keep tests that run side by side out of each other's store.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("push-relay-" + std::to_string(::getpid()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
  // In milliseconds, while send_after is built from seconds, hence the division by 1000 where a
  // test sets it.
  std::int64_t now_ = 1'767'225'600'000;
  int made_ = 0;
  std::unique_ptr<PushRelay> relay_;
};

TEST_F(PushRelayTest, APostReachesItsRecipientOnce) {
  const std::string alice = Register("alice-token");
  const std::string bob = Register("bob-token");
  EXPECT_NE(alice, bob);
  EXPECT_EQ(Register("bob-token"), bob);  // the same token keeps its id
  int status = 0;
  // One unknown id does not sink the post: bob counts as the single recipient and "nobody" is
  // reported back.
  const json answer = Post("alice-token", PostTo({bob, "nobody"}), &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(answer["recipients"], 1);
  EXPECT_EQ(answer["errors"]["invalid_player_ids"], json::array({"nobody"}));
  const json inbox = Inbox(bob, "bob-token");
  ASSERT_EQ(inbox["notifications"].size(), 1U);
  EXPECT_EQ(inbox["notifications"][0]["contents"]["en"], "Join me");
  EXPECT_EQ(inbox["notifications"][0]["data"]["type"], "INVITE_TABLE");
  EXPECT_TRUE(Inbox(bob, "bob-token")["notifications"].empty());
  EXPECT_TRUE(Inbox(alice, "alice-token")["notifications"].empty());
}

TEST_F(PushRelayTest, TokensProveTheDevice) {
  const std::string bob = Register("bob-token");
  Register("alice-token");
  int status = 0;
  // This token is registered, but to another device than the one whose inbox is asked for.
  Inbox(bob, "alice-token", &status);
  EXPECT_EQ(status, 401);
  Inbox(bob, "", &status);
  EXPECT_EQ(status, 401);
  Post("stranger", PostTo({bob}), &status);
  EXPECT_EQ(status, 401);
  Call("PUT", "/api/v1/players/" + bob, "alice-token", {{"subscribed", false}}, &status);
  EXPECT_EQ(status, 401);
}

TEST_F(PushRelayTest, AnUnsubscribedDeviceReceivesNothing) {
  const std::string bob = Register("bob-token");
  Register("alice-token");
  int status = 0;
  Call("PUT", "/api/v1/players/" + bob, "bob-token", {{"subscribed", false}, {"tags", {{"uid", "B1"}}}}, &status);
  EXPECT_EQ(status, 200);
  // Bob is the sole recipient, so with him switched off nobody is left and the post is refused.
  // The single push at the end shows that the refused one was not kept for later.
  Post("alice-token", PostTo({bob}), &status);
  EXPECT_EQ(status, 400);
  Call("PUT", "/api/v1/players/" + bob, "bob-token", {{"subscribed", true}});
  Post("alice-token", PostTo({bob}), &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(Inbox(bob, "bob-token")["notifications"].size(), 1U);
}

TEST_F(PushRelayTest, ADelayedPushWaitsForItsTime) {
  const std::string bob = Register("bob-token");
  Register("alice-token");
  json post = PostTo({bob});
  post["send_after"] = wire::push::FormatUniversalTime(now_ / 1000 + 60);
  Post("alice-token", post);
  // 59 s after the post the push is still held back; 1 s later, at exactly its time, it is handed
  // out.
  now_ += 59'000;
  EXPECT_TRUE(Inbox(bob, "bob-token")["notifications"].empty());
  now_ += 1'000;
  EXPECT_EQ(Inbox(bob, "bob-token")["notifications"].size(), 1U);
}

TEST_F(PushRelayTest, RefusesMalformedPosts) {
  const std::string bob = Register("bob-token");
  Register("alice-token");
  const auto without = [&](const char* key) {
    json post = PostTo({bob});
    post.erase(key);
    return post;
  };
  // Headings in another language alone are not enough; an English text has to be there.
  json german = PostTo({bob});
  german["headings"] = {{"de", "Hallo"}};
  json badTime = PostTo({bob});
  badTime["send_after"] = "tomorrow";
  json badData = PostTo({bob});
  badData["data"] = "text";
  for (const json& post : {without("headings"), without("contents"), without("include_player_ids"), german, badTime,
                           badData, PostTo({})}) {
    int status = 0;
    Post("alice-token", post, &status);
    EXPECT_EQ(status, 400) << post.dump();
  }
  // A refused post must not leave a push behind.
  EXPECT_TRUE(Inbox(bob, "bob-token")["notifications"].empty());
  int status = 0;
  // Bypasses Call, which can only send well-formed JSON. The relay has to take this without
  // throwing.
  relay_->Handle({"POST", "/api/v1/notifications", "alice-token", "{not json"});
  Call("POST", "/api/v1/players", "", {{"app_id", "app"}}, &status);
  EXPECT_EQ(status, 400);
}

TEST_F(PushRelayTest, DevicesTheirSwitchesAndWaitingPushesOutliveARestart) {
  const std::string alice = Register("alice-token");
  const std::string bob = Register("bob-token");
  Post("alice-token", PostTo({bob}));
  Call("PUT", "/api/v1/players/" + alice, "alice-token", {{"subscribed", false}});
  Reopen();
  EXPECT_EQ(Register("bob-token"), bob);
  const json inbox = Inbox(bob, "bob-token");
  ASSERT_EQ(inbox["notifications"].size(), 1U);
  EXPECT_EQ(inbox["notifications"][0]["contents"]["en"], "Join me");
  int status = 0;
  Post("bob-token", PostTo({alice}), &status);
  EXPECT_EQ(status, 400) << "alice is still unsubscribed";

  std::string stored;
  // Reads each file in the folder and not just the database, because SQLite may keep recent writes
  // in a separate file beside it.
  for (const auto& file : std::filesystem::directory_iterator(folder_)) {
    std::ifstream in(file.path(), std::ios::binary);
    stored.append(std::istreambuf_iterator<char>(in), {});
  }
  // Finding the push text first proves that the search sees stored data; without that, the absence
  // of the token would prove nothing.
  EXPECT_NE(stored.find("Join me"), std::string::npos) << "the push itself is in the store";
  EXPECT_EQ(stored.find("bob-token"), std::string::npos) << "no push token in the clear";
}

TEST_F(PushRelayTest, TheOldestWaitingPushesGiveWay) {
  const std::string bob = Register("bob-token");
  Register("alice-token");
  // 105 pushes meet a limit of 100: numbers 0 to 4 are dropped, so the inbox runs from 5 to 104,
  // oldest first.
  for (int i = 0; i < 105; ++i) {
    json post = PostTo({bob});
    post["contents"]["en"] = "push " + std::to_string(i);
    Post("alice-token", post);
  }
  const json inbox = Inbox(bob, "bob-token");
  ASSERT_EQ(inbox["notifications"].size(), 100U);
  EXPECT_EQ(inbox["notifications"][0]["contents"]["en"], "push 5");
  EXPECT_EQ(inbox["notifications"][99]["contents"]["en"], "push 104");
}

}  // namespace
