#include "app/game/game.h"

#include <string>

#include <gtest/gtest.h>

#include "app/support/signed_in_device.h"
#include "services/account/account_manager.h"
#include "support/stand_in/stand_in_world.h"
#include "toolbox/config/game_config.h"
#include "toolbox/storage/storage_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;

std::string Stored(std::string_view section, std::string_view key) {
  std::string value;
  StorageManager::Local().get(section, key, value);
  return value;
}

// The whole start-up of a returning player, from the controller's creation to the signed-in lobby,
// against the stand-in services.
TEST(Game, AReturningPlayerIsSignedInWithTheStoredSettingsAndLanguage) {
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  app::Game* game = nullptr;
  {
    engine::Runtime::Scope scope(device.runtime());
    device.runtime().CreateObject("Localization").AddComponent<VoxLocalization>();
    // Stored before the instance is created, so that the login type is already there when start-up
    // runs.
    StorageManager::Local().set("acdata", "logintype", "GUEST");
    game = &app::Game::Instance();
    EXPECT_EQ(game->Startup().SettingsShare(), 0.33);
    // The defaults are kept before the language is fetched.
    EXPECT_FALSE(Stored("settings", "data").empty());
    EXPECT_EQ(Kestrune::Tumbleyard::UI::GameShell::Current(), game);
    EXPECT_EQ(Kestrune::Ludo::Gameplay::ApplicationLink::Get(), game);
  }
  ASSERT_TRUE(app_testing::StepUntil(device, [&device] {
    engine::Runtime::Scope scope(device.runtime());
    return AccountManager::IsLoggedIn();
  }));
  // The wait ends as soon as the login is reported; the config, texts and login count get another
  // half second of device time.
  device.Run(0.5);
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_NE(Kestrune::Tumbleyard::GameConfig::Config(), nullptr);
  EXPECT_EQ(VoxLocalization::GetValueOf("settings", true), "Settings");
  EXPECT_EQ(Stored("acdata", AccountManager::LocalPlayer().Id() + "logincount"), "1");
  EXPECT_EQ(game->SignInFlow().LoginCount(), 1);
  EXPECT_EQ(game->PlayerCoins(), AccountManager::LocalPlayer().Coins());
  EXPECT_EQ(game->GetPhotonRegionFromPlayerRegion(), "eu");  // the stand-in places the player in DE
  EXPECT_GT(game->CountryTable().Count(), 200U);
}

}  // namespace
