#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "server/backend/backend.h"
#include "services/account/account_manager.h"
#include "services/social/facebook_manager.h"
#include "services/support/service_device.h"
#include "services/support/signed_in.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::FacebookManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using services_testing::ScriptedDialogs;
using services_testing::ServiceDevice;

class SignInTest : public ::testing::Test {
 protected:
  std::optional<ReturnCode> SignIn(ServiceDevice& device, AccountType type) {
    return services_testing::SignIn(device, type);
  }

  // Writes straight into the backend's data, so a player sees the value only after a later sign-in
  // has fetched it.
  void SetReadOnly(const std::string& playerId, const std::string& key, const std::string& value) {
    world.Backend().Serve(
        [&](server::backend::BackendContext& context) { context.data.SetReadOnlyData(playerId, key, value); });
  }

  // A fixture member outlives the devices that tests create as locals, and it keeps accounts
  // between their sign-ins.
  testing_support::StandInWorld world;
};

TEST_F(SignInTest, GuestGetsANamedAccountWithItsStartingBalancesAndCountry) {
  ServiceDevice device(world);
  EXPECT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
  device.Do([] {
    const auto& player = AccountManager::LocalPlayer();
    EXPECT_EQ(player.GetAccountType(), AccountType::GUEST);
    EXPECT_FALSE(player.Id().empty());
    const std::string& name = player.Nickname();
    // Eleven characters are the six of "Player" plus five digits, as in Player04217.
    EXPECT_TRUE(name.size() == 11 && name.starts_with("Player") &&
                std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << name;
    EXPECT_EQ(player.Avatar(), AccountManager::PROFILE_DEFAULT_AVATAR);
    EXPECT_EQ(player.Coins(), 25'000);
    EXPECT_EQ(player.Gems(), 500);
    EXPECT_EQ(player.Country(), "DE");
    // True for the sign-in that created the account; the repeat below expects false.
    EXPECT_TRUE(AccountManager::NewAccount());
    EXPECT_FALSE(AccountManager::SessionTicket().empty());
  });
  const std::string name = device.Do([] { return AccountManager::LocalPlayer().Nickname(); });

  // The generated name was kept by the backend: the next sign-in finds it and sends nothing.
  EXPECT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
  device.Do([&] {
    EXPECT_EQ(AccountManager::LocalPlayer().Nickname(), name);
    EXPECT_FALSE(AccountManager::NewAccount());
  });
  // Counted over both sign-ins, so the second one sent no name.
  EXPECT_EQ(device.CountLines("Attempting to set nickname"), 1);
}

TEST_F(SignInTest, RefusalsAnswerAtOnceAndLeaveTheRecord) {
  ServiceDevice device(world);
  ASSERT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
  std::vector<ReturnCode> codes;
  std::optional<ReturnCode> first;
  device.Do([&] {
    // An unknown type is turned down before anything changes, so the player of the earlier sign-in
    // is still logged in.
    AccountManager::login(AccountType::UNKNOWN, [&](ReturnCode code) { codes.push_back(code); });
    EXPECT_TRUE(AccountManager::IsLoggedIn());
    AccountManager::login(AccountType::GUEST, [&](ReturnCode code) { first = code; });
    // The login started just above is still running, so this one is answered BUSY and does not
    // replace it.
    AccountManager::login(AccountType::GUEST, [&](ReturnCode code) { codes.push_back(code); });
    // Starting a login already ends the earlier signed-in state, before its answer is known.
    EXPECT_FALSE(AccountManager::IsLoggedIn());
  });
  // Checked before the device runs again, which proves that both refusals called back from within
  // login itself.
  EXPECT_EQ(codes, (std::vector<ReturnCode>{ReturnCode::BAD_ARGUMENTS, ReturnCode::BUSY}));
  // The login that was accepted still finishes normally after the refused one.
  device.RunUntil([&] { return first.has_value(); });
  EXPECT_EQ(first, ReturnCode::OK);
}

TEST_F(SignInTest, ReadOnlyDataWinsAndCreditedBalancesAddToTheCurrencies) {
  ServiceDevice device(world);
  ASSERT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
  const std::string id = device.Do([] { return AccountManager::LocalPlayer().Id(); });
  // The same key is stored as user data and as read-only data, with different values, to show
  // which one the merged record keeps.
  world.Backend().Serve(
      [&](server::backend::BackendContext& context) { context.data.SetUserData(id, "shared", "user", false); });
  SetReadOnly(id, "shared", "read-only");
  SetReadOnly(id, "balance_coins", "500");
  SetReadOnly(id, "location", R"({"city":"Lyon"})");
  // Taken before the second sign-in, so that only lookups made by that sign-in would change the
  // count.
  const int lookups = device.CountLines("geo.tumbleyard.test");
  ASSERT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
  device.Do([] {
    const auto& player = AccountManager::LocalPlayer();
    EXPECT_EQ(player.Data().at("shared"), "read-only");
    // The guest's 25'000 coins plus the credited 500 give 25'500; no gem balance was credited, so
    // the gems stay at 500.
    EXPECT_EQ(player.Coins(), 25'500);
    EXPECT_EQ(player.Gems(), 500);
    EXPECT_EQ(player.City(), "Lyon");
    EXPECT_EQ(player.Country(), "");  // the stored location holds, without a lookup
  });
  EXPECT_EQ(device.CountLines("geo.tumbleyard.test"), lookups);
}

// The games identity's secret is lost, so the backend refuses the new one it brings.
TEST_F(SignInTest, RefusedSignInLeavesThePlayerSignedOutAndAllowsTheNext) {
  ServiceDevice device(world);
  ASSERT_EQ(SignIn(device, AccountType::GOOGLEPLAY), ReturnCode::OK);
  // Deleting the file makes the device bring a new secret for an identity the backend already
  // knows.
  std::filesystem::remove(device.device.dataFolder() / "games-server-code");
  EXPECT_EQ(SignIn(device, AccountType::GOOGLEPLAY), ReturnCode::ERROR);
  device.Do([] {
    EXPECT_FALSE(AccountManager::IsLoggedIn());
    // The token of the successful first sign-in must not outlive the refused second one.
    EXPECT_TRUE(AccountManager::SessionToken().empty());
  });
  // Two sign-ins were tried but the line is expected once. The newline in the pattern keeps longer
  // lines that begin the same way from matching.
  EXPECT_EQ(device.CountLines("ACCOUNTS: LOGIN: GOOGLEPLAY\n"), 1);
  EXPECT_EQ(SignIn(device, AccountType::GUEST), ReturnCode::OK);
}

TEST_F(SignInTest, GamesAccountSignsInAndTheOtherPlatformIsNotSupported) {
  ServiceDevice device(world);
  EXPECT_EQ(SignIn(device, AccountType::GAMECENTER), ReturnCode::NOT_SUPPORTED);
  device.Do([] { EXPECT_FALSE(AccountManager::IsLoggedIn()); });
  EXPECT_EQ(SignIn(device, AccountType::GOOGLEPLAY), ReturnCode::OK);
  const std::string id = device.Do([] { return AccountManager::LocalPlayer().Id(); });
  EXPECT_EQ(SignIn(device, AccountType::GOOGLEPLAY), ReturnCode::OK);
  device.Do([&] {
    // The same games identity leads back to the same account instead of creating another.
    EXPECT_EQ(AccountManager::LocalPlayer().Id(), id);
    EXPECT_EQ(AccountManager::LocalPlayer().GetAccountType(), AccountType::GOOGLEPLAY);
  });
}

TEST_F(SignInTest, SocialSignInTakesTheNetworksNameAndPicture) {
  ServiceDevice device(world);
  auto dialogs = std::make_shared<ScriptedDialogs>();
  // The dialogs must be in place before the sign-in, since they answer for the user.
  device.Do([&] { FacebookManager::Instance().Client().SetDialogs(dialogs); });
  // No name has been scripted yet, which the dialogs treat as the user cancelling. Setting one
  // lets the next attempt through.
  EXPECT_EQ(SignIn(device, AccountType::FACEBOOK), ReturnCode::USER_CANCELLED);
  dialogs->name = "Ada";
  EXPECT_EQ(SignIn(device, AccountType::FACEBOOK), ReturnCode::OK);
  device.Do([] {
    const auto& player = AccountManager::LocalPlayer();
    const std::string uid = FacebookManager::CurrentUser().UID();
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(player.Nickname(), "Ada");
    // Only the part of the address built from the user id is compared, so the host is free to
    // differ.
    EXPECT_NE(player.AvatarOriginal().find("/" + uid + "/picture"), std::string::npos) << player.AvatarOriginal();
    EXPECT_EQ(player.Avatar(), player.AvatarOriginal());
  });
}

// A social identity is the device's secret: another token for the same id is refused by the backend.
TEST_F(SignInTest, BackendChecksSocialTokensWithTheNetwork) {
  ServiceDevice device(world);
  auto dialogs = std::make_shared<ScriptedDialogs>();
  dialogs->name = "Ada";
  device.Do([&] { FacebookManager::Instance().Client().SetDialogs(dialogs); });
  ASSERT_EQ(SignIn(device, AccountType::FACEBOOK), ReturnCode::OK);
  const std::string uid = device.Do([] { return FacebookManager::Session().userId; });
  std::optional<platform::backend::CallResult> forged;
  device.Do([&] {
    // The id is the real one and only the token is made up, so the refusal can come from nothing
    // but the token check.
    AccountManager::Instance().Backend().LoginWithSocial(
        uid, std::string(64, 'a'),
        [&](const platform::backend::CallResult& result, const wire::backend::LoginResult&) { forged = result; });
  });
  device.RunUntil([&] { return forged.has_value(); });
  // Refused with status 403 means the backend did answer; a lost connection would not satisfy
  // this.
  EXPECT_EQ(forged->status, platform::backend::CallStatus::Refused);
  EXPECT_EQ(forged->httpStatus, 403);
}

TEST_F(SignInTest, NoLogLineAtAnyLevelHoldsASecret) {
  ServiceDevice device(world);
  auto dialogs = std::make_shared<ScriptedDialogs>();
  dialogs->name = "Ada";
  device.Do([&] { FacebookManager::Instance().Client().SetDialogs(dialogs); });
  std::vector<std::string> secrets;
  // Must run after each sign-in, because the next one replaces the ticket and token held by the
  // manager.
  auto remember = [&] {
    device.Do([&] {
      secrets.push_back(AccountManager::SessionTicket());
      secrets.push_back(AccountManager::SessionToken());
    });
  };
  for (AccountType type : {AccountType::GUEST, AccountType::FACEBOOK, AccountType::GOOGLEPLAY}) {
    ASSERT_EQ(SignIn(device, type), ReturnCode::OK);
    remember();
  }
  std::optional<std::string> token;
  device.Do([&] {
    AccountManager::getPhotonToken("realtime-app", [&](ReturnCode, const std::optional<std::string>& t) { token = t; });
  });
  device.RunUntil([&] { return token.has_value(); });
  secrets.push_back(*token);
  // Taken after the last request, so the lines of the token exchange are searched too.
  const auto lines = device.Lines();
  // Guards against a log that is empty or nearly so, in which case the search below would pass
  // without proving anything.
  ASSERT_GT(lines.size(), 20U);
  for (const auto& secret : secrets) {
    // An empty string is found in every line and a very short one could match by chance, so the
    // length is checked before the search.
    ASSERT_GE(secret.size(), 16U);
    for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
