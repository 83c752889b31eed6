#include <gtest/gtest.h>

#include "server/backend/backend.h"
#include "services/account/account_manager.h"
#include "services/support/signed_in.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::Player;
using Kestrune::ToolBox::Accounts::ReturnCode;
using services_testing::LocalId;
using services_testing::ServiceDevice;
using services_testing::SignIn;
using services_testing::SignInSocially;

class AccountCallsTest : public ::testing::Test {
 protected:
  AccountCallsTest() { EXPECT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK); }

  // Runs a call whose callback takes only a code, and checks that it answers exactly once.
  template <class Call>
  ReturnCode Answer(Call call) {
    std::vector<ReturnCode> codes;
    device.Do([&] { call([&](ReturnCode code) { codes.push_back(code); }); });
    device.RunUntil([&] { return !codes.empty(); });
    device.Run(0.5);
    EXPECT_EQ(codes.size(), 1U);
    return codes.empty() ? ReturnCode::ACCOUNT_DOES_NOT_EXIST : codes.front();
  }

  std::shared_ptr<Player> Fetch(const std::string& id, ReturnCode* code = nullptr) {
    std::optional<ReturnCode> result;
    std::shared_ptr<Player> profile;
    device.Do([&] {
      AccountManager::fetchPlayerProfile(id, [&](ReturnCode c, std::shared_ptr<Player> p) {
        result = c;
        profile = std::move(p);
      });
    });
    device.RunUntil([&] { return result.has_value(); });
    if (code != nullptr) *code = *result;
    return profile;
  }

  testing_support::StandInWorld world;
  ServiceDevice device{world};
};

TEST_F(AccountCallsTest, RealtimeTokenIsOneTheRoomsAccept) {
  std::optional<ReturnCode> code;
  std::optional<std::string> token;
  device.Do([&] {
    AccountManager::getPhotonToken("", [&](ReturnCode c, const std::optional<std::string>& t) {
      code = c;
      token = t;
    });
  });
  EXPECT_EQ(code, ReturnCode::BAD_ARGUMENTS);
  EXPECT_FALSE(token.has_value());
  code.reset();
  device.Do([&] {
    AccountManager::getPhotonToken("app-1", [&](ReturnCode c, const std::optional<std::string>& t) {
      code = c;
      token = t;
    });
  });
  device.RunUntil([&] { return code.has_value(); });
  ASSERT_EQ(code, ReturnCode::OK);
  EXPECT_TRUE(world.Backend().VerifyRealtimeToken("app-1", LocalId(device), *token));
}

TEST_F(AccountCallsTest, RealtimeTokenNeedsASignInFirst) {
  ServiceDevice signedOut(world, 2);
  std::optional<ReturnCode> code;
  signedOut.Do(
      [&] { AccountManager::getPhotonToken("", [&](ReturnCode c, const std::optional<std::string>&) { code = c; }); });
  EXPECT_EQ(code, ReturnCode::NOT_READY);
}

TEST_F(AccountCallsTest, NameAndAvatarChangeOnlyOnceTheBackendAgrees) {
  std::vector<ReturnCode> refused;
  device.Do([&] {
    AccountManager::setNickname("", [&](ReturnCode c) { refused.push_back(c); });
    AccountManager::setAvatar("", [&](ReturnCode c) { refused.push_back(c); });
  });
  EXPECT_EQ(refused, (std::vector<ReturnCode>{ReturnCode::BAD_ARGUMENTS, ReturnCode::BAD_ARGUMENTS}));
  EXPECT_EQ(Answer([](auto done) { AccountManager::setNickname("Grace", done); }), ReturnCode::OK);
  EXPECT_EQ(Answer([](auto done) { AccountManager::setAvatar("https://content.tumbleyard.test/a.png", done); }),
            ReturnCode::OK);
  // The backend refuses a name with a control character; the record keeps the old one.
  EXPECT_EQ(Answer([](auto done) { AccountManager::setNickname("bad\nname", done); }), ReturnCode::ERROR);
  device.Do([] {
    EXPECT_EQ(AccountManager::LocalPlayer().Nickname(), "Grace");
    EXPECT_EQ(AccountManager::LocalPlayer().Avatar(), "https://content.tumbleyard.test/a.png");
  });
  const auto profile = Fetch(LocalId(device));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Nickname(), "Grace");
}

TEST_F(AccountCallsTest, UpdateDataWritesRemovesAndRefusesEmptyValuesLocally) {
  EXPECT_EQ(Answer([](auto done) { AccountManager::updateData({}, false, done); }), ReturnCode::BAD_ARGUMENTS);
  EXPECT_EQ(Answer([](auto done) {
              AccountManager::updateData({{"profile", std::string(R"({"notif_id":"n1"})")}, {"gone", std::string("x")}},
                                         false, done);
            }),
            ReturnCode::OK);
  EXPECT_EQ(Answer([](auto done) {
              AccountManager::updateData({{"gone", std::nullopt}, {"blank", std::string()}}, true, done);
            }),
            ReturnCode::OK);
  device.Do([] {
    const auto& data = AccountManager::LocalPlayer().Data();
    EXPECT_EQ(data.at("profile"), R"({"notif_id":"n1"})");
    EXPECT_EQ(data.count("gone"), 0U);
    EXPECT_EQ(data.count("blank"), 0U);
  });
  EXPECT_EQ(device.CountLines("ACCOUNTS: PLAYER: SetData"), 1);
  // Public data is what other players see.
  const auto seen = Fetch(LocalId(device));
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Data().at("profile"), R"({"notif_id":"n1"})");
  EXPECT_EQ(seen->Data().count("gone"), 0U);
}

TEST_F(AccountCallsTest, InventoryRefreshAddsCreditedCoinsToTheCurrencies) {
  world.Backend().Serve([&](server::backend::BackendContext& context) {
    context.data.SetReadOnlyData(LocalId(device), "balance_coins", "70");
    context.wallet.Apply(LocalId(device), "GE", -100, "test", std::nullopt, context.Now());
  });
  EXPECT_EQ(Answer([](auto done) { AccountManager::refreshInventory(done); }), ReturnCode::OK);
  device.Do([] {
    EXPECT_EQ(AccountManager::LocalPlayer().Coins(), 25'070);
    EXPECT_EQ(AccountManager::LocalPlayer().Gems(), 400);
    EXPECT_TRUE(AccountManager::LocalPlayer().Inventory().empty());
  });
}

TEST_F(AccountCallsTest, ProfilesOfOthersAndTheMergeOfTheOwn) {
  ReturnCode code = ReturnCode::OK;
  EXPECT_FALSE(Fetch("", &code));
  EXPECT_EQ(code, ReturnCode::BAD_ARGUMENTS);
  EXPECT_FALSE(Fetch("0000000000000000", &code));
  EXPECT_EQ(code, ReturnCode::ERROR);

  const auto own = Fetch(LocalId(device), &code);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Country(), "US");  // a profile without a stored location
  EXPECT_EQ(own->GetAccountType(), AccountType::UNKNOWN);

  world.Backend().Serve(
      [&](server::backend::BackendContext& context) { context.data.SetStatistic(LocalId(device), "level", 4); });
  device.Do([] { AccountManager::LocalPlayer().setStat("kept", 1); });
  EXPECT_EQ(Answer([](auto done) { AccountManager::refreshPlayerProfile(done); }), ReturnCode::OK);
  device.Do([] {
    EXPECT_EQ(AccountManager::LocalPlayer().Stats().at("level"), 4);
    EXPECT_EQ(AccountManager::LocalPlayer().Stats().at("kept"), 1);
  });
}

TEST_F(AccountCallsTest, FriendListIsReportedOncePerFriend) {
  std::vector<std::tuple<ReturnCode, int, int, std::string>> calls;
  auto refresh = [&](ServiceDevice& on) {
    calls.clear();
    on.Do([&] {
      AccountManager::refreshFriendList([&](ReturnCode c, int current, int total, const std::string& id) {
        calls.emplace_back(c, current, total, id);
      });
    });
    on.RunUntil([&] { return !calls.empty() && std::get<1>(calls.back()) == std::get<2>(calls.back()); });
    on.Run(0.5);
  };
  refresh(device);
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0], std::make_tuple(ReturnCode::OK, 0, 0, std::string()));

  // Everybody signed in socially is everybody's friend.
  ServiceDevice ada(world, 2);
  ServiceDevice bob(world, 3);
  ServiceDevice cy(world, 4);
  for (const auto& [player, name] : {std::pair{&ada, "Ada"}, std::pair{&bob, "Bob"}, std::pair{&cy, "Cy"}}) {
    ASSERT_EQ(SignInSocially(*player, name), ReturnCode::OK);
  }
  refresh(ada);
  ASSERT_EQ(calls.size(), 2U);
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(std::get<1>(calls[i]), static_cast<int>(i) + 1);
    EXPECT_EQ(std::get<2>(calls[i]), 2);
    ids.push_back(std::get<3>(calls[i]));
  }
  std::sort(ids.begin(), ids.end());
  std::vector<std::string> expected = {LocalId(bob), LocalId(cy)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ids, expected);
  ada.Do([] { EXPECT_EQ(AccountManager::LocalPlayer().Friends().size(), 2U); });
  refresh(device);  // a guest has no social friends
  EXPECT_EQ(calls.size(), 1U);
}

}  // namespace
