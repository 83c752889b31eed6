/*
 * Checks the games sign-in, which identifies the player by the device identity and proves it to
 * the backend with a secret code kept in the data folder. The tests make several GamesSignIn
 * objects on one device to show that id and code come from storage rather than from the object.
 * The last test passes both to a real backend object in process, without a network.
 */
#include "platform/games/games_sign_in.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/device/device_identity.h"
#include "platform/support/client_device.h"
#include "server/backend/backend.h"
#include "server/store/database.h"
#include "wire/backend/endpoints.h"
#include "wire/backend/json_document.h"
#include "wire/backend/requests.h"

namespace {

using platform::games::GamesSignIn;
namespace wb = wire::backend;

// Gives an empty string on success and the error text otherwise. The initial text stays if the
// callback has not run by the time Authenticate returns, so the helper also checks that the answer
// is immediate.
std::string Authenticated(GamesSignIn& games) {
  std::string error = "not answered";
  games.Authenticate([&error](bool success, const std::string& text) { error = success ? "" : text; });
  return error;
}

TEST(GamesSignInTest, SignsInAtOnceAsThisDevice) {
  platform_tests::ClientDevice device;
  GamesSignIn games(device.runtime());
  EXPECT_TRUE(GamesSignIn::Installed());
  EXPECT_FALSE(games.Authenticated());
  EXPECT_TRUE(games.ServerAuthCode().empty());
  EXPECT_EQ(Authenticated(games), "");
  EXPECT_TRUE(games.Authenticated());
  EXPECT_EQ(games.LocalUser().id, platform::device::DeviceIdentity(device.dataFolder()));
}

TEST(GamesSignInTest, TheServerCodeIsOneKeptSecretOfEachDevice) {
  platform_tests::ClientDevice device;
  platform_tests::ClientDevice other;
  GamesSignIn games(device.runtime());
  std::string requested;
  // Nobody has signed in on this object yet; the request does that itself, as the next check
  // shows.
  games.RequestServerAuthCode([&requested](const std::string& code) { requested = code; });
  EXPECT_TRUE(games.Authenticated());
  EXPECT_EQ(requested.size(), 64U);
  EXPECT_EQ(games.ServerAuthCode(), requested);
  GamesSignIn again(device.runtime());
  Authenticated(again);
  // A second object on the same device gives the same code, so a restarted game is recognised.
  EXPECT_EQ(again.ServerAuthCode(), requested);
  GamesSignIn stranger(other.runtime());
  Authenticated(stranger);
  EXPECT_NE(stranger.ServerAuthCode(), requested);

  struct stat info {};
  ASSERT_EQ(stat((device.dataFolder() / "games-server-code").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777U, 0600U);
}

TEST(GamesSignInTest, ACorruptStoredCodeIsReplaced) {
  platform_tests::ClientDevice device;
  GamesSignIn games(device.runtime());
  Authenticated(games);
  const std::string original = games.ServerAuthCode();
  // Dropping the first character leaves 63, a length that is not accepted as a code.
  platform_tests::WriteFile(device.dataFolder() / "games-server-code", original.substr(1));
  // The same object now gives another code, so it looks at the file on each request instead of
  // keeping the first value in memory.
  const std::string replaced = games.ServerAuthCode();
  EXPECT_EQ(replaced.size(), 64U);
  EXPECT_NE(replaced, original);
  EXPECT_EQ(games.ServerAuthCode(), replaced);
}

TEST(GamesSignInTest, WithoutADataFolderItCannotSignIn) {
  platform_tests::ClientDevice device(false, false);
  GamesSignIn games(device.runtime());
  EXPECT_NE(Authenticated(games), "");
  std::string code = "not answered";
  // A failure is answered with an empty code. The starting text tells that apart from a callback
  // that never ran.
  games.RequestServerAuthCode([&code](const std::string& answer) { code = answer; });
  EXPECT_TRUE(code.empty());
  EXPECT_FALSE(games.Authenticated());
}

TEST(GamesSignInTest, TheBackendKnowsTheDeviceAgainAndRefusesAnotherCode) {
  platform_tests::ClientDevice device;
  // The backend's database lies beside the device's data folder, not in it, so client and server
  // files stay apart.
  auto database = server::store::Database::Open(device.dataFolder().parent_path() / "backend.sqlite");
  server::backend::Backend backend(*database, server::backend::Catalogue{}, server::backend::SystemBackendSettings());
  // Sends one login straight to the backend's handler and keeps only the HTTP status.
  const auto signIn = [&backend](const std::string& user, const std::string& code) {
    const std::string body = wb::Encode(wb::GamesLoginRequest{std::string(wb::endpoints::kTitleId), user, code, true});
    return backend.Handle({wb::endpoints::kLoginWithGamesAccount, "", body}).status;
  };
  GamesSignIn games(device.runtime());
  Authenticated(games);
  EXPECT_EQ(signIn(games.LocalUser().id, games.ServerAuthCode()), 200);
  GamesSignIn later(device.runtime());
  Authenticated(later);
  EXPECT_EQ(signIn(later.LocalUser().id, later.ServerAuthCode()), 200);
  // The code has the right length but is not the one this user signed in with first, so the
  // backend answers 403.
  EXPECT_EQ(signIn(games.LocalUser().id, std::string(64, 'a')), 403);
}

}  // namespace
