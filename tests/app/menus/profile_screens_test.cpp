/*
 * Drives the signed-in lobby by clicks and typed text, and compares what the profile screen, the
 * level-up popup and the free-coins dialog show with what the account and the backend hold. Each
 * test signs in first, because the stored coins and level are reached through the signed-in
 * account's id. Screens come from the UIController, while the backend is read and written
 * directly, past the game's own screens. Results that take several frames are awaited with
 * RunUntil; Steps lets a fixed number of frames pass, which is also how a test shows that nothing
 * happens.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/menus/level_up_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/rewards/account_data.h"
#include "app/support/app_window.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"
#include "toolkit/localization/vox_localization.h"
#include "wire/backend/player_keys.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;

bool LanguageIsArabic() {
  using CorbelEngine::Localization::Language;
  return CorbelEngine::Localization::VoxLocalization::CurrentLanguage() == Language::Arabic;
}
using Kestrune::Tumbleyard::UI::UIController;

// The profile, the medals and the free coins, played through the whole app against the stand-in
// services, in a window so that the popup can be looked at.
class ProfileScreens : public app_testing::AppWindow {
 protected:
  // Looked up on each call instead of being kept in the fixture, so no screen pointer is held
  // across a Relaunch.
  static app::PlayerProfileUI* Profile() { return UIController::Instance().PlayerProfileUI<app::PlayerProfileUI>(); }
  static app::LevelUpUI* LevelUp() { return UIController::Instance().LevelUpUI<app::LevelUpUI>(); }
  static Kestrune::Tumbleyard::UI::MessageDialog* Dialog() { return UIController::Instance().MessageDialog(); }
  template <class T>
  T* Find(std::string_view id) {
    // Ids have the form screen.element. Null comes back both for an id that is not found and for
    // an object that has no T, so a caller has to check the result before using it.
    engine::GameObject* object = runtime->Local<engine::SceneLibrary>().FindById(id);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // What the backend has stored for the signed-in account.
  std::int64_t StoredCoins() {
    // Filled through the reference the callback captures, so this depends on Serve having run the
    // callback by the time it returns.
    std::int64_t coins = 0;
    const std::string account = AccountManager::LocalPlayer().Id();
    world.Backend().Serve([&](server::backend::BackendContext& context) {
      coins = context.wallet.Balances(account)[std::string(wire::backend::kCoins)];
    });
    return coins;
  }
  // Changes the level statistic in the backend alone, without a match being played, so that the
  // next return to the lobby meets a new level.
  void SetStoredLevel(int level) {
    const std::string account = AccountManager::LocalPlayer().Id();
    world.Backend().Serve(
        [&](server::backend::BackendContext& context) { context.data.SetStatistic(account, "level", level); });
  }
  // Focus, text and Unfocus follow the order of a person typing, with two steps after each change
  // of focus for the field to react. ASSERT_NE leaves only this helper, not the test that called
  // it.
  void TypeName(const std::string& name) {
    auto* field = Find<engine::ui::TextField>("player-profile.player-profile-name");
    ASSERT_NE(field, nullptr);
    field->Focus();
    Steps(2);
    field->SetText(name);
    field->Unfocus();
    Steps(2);
  }
};

TEST_F(ProfileScreens, ANewNameAndAvatarSurviveARestart) {
  SignInToLobby();
  const std::string oldName = AccountManager::LocalPlayer().Nickname();
  Click("main-menu.main-menu-profile");
  ASSERT_TRUE(RunUntil([] { return Profile()->IsShown(); }));
  EXPECT_TRUE(Profile()->NameEditable());
  ASSERT_FALSE(Profile()->ProfileEntries().empty());

  // An empty name goes nowhere: the field shows the name the account has.
  TypeName("");
  EXPECT_EQ(Profile()->Name(), oldName);

  TypeName("Bramblewick");
  ASSERT_TRUE(RunUntil([] { return AccountManager::LocalPlayer().Nickname() == "Bramblewick"; }));
  EXPECT_EQ(Lobby()->PlayerName(), "Bramblewick");

  Click("player-profile.player-profile-change-avatar");
  ASSERT_TRUE(Profile()->AvatarSelectShown());
  const auto entries = Profile()->AvatarEntries();
  // The account's own picture first, then the ten offered.
  ASSERT_EQ(entries.size(), 11U);
  // Entry 0 is the account's own picture, so entry 4 is the fourth of those offered. It must
  // differ from the current avatar, or the wait for the change would succeed at once and prove
  // nothing.
  const std::string chosen = entries[4]->AvatarURL();
  ASSERT_NE(chosen, AccountManager::LocalPlayer().Avatar());
  // Switching the toggle on is the whole choice: no confirm button is pressed, yet the avatar has
  // to be stored and the selection has to close.
  entries[4]->Owner().GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  ASSERT_TRUE(RunUntil([&] { return AccountManager::LocalPlayer().Avatar() == chosen; }));
  ASSERT_TRUE(RunUntil([] { return !Profile()->AvatarSelectShown(); }));
  EXPECT_EQ(Profile()->AvatarURL(), chosen);
  EXPECT_EQ(Lobby()->PlayerAvatarURL(), chosen);

  // After this the name and avatar can only come from what outlived the running app. The chosen
  // address is a copied string and stays valid; the entries are not touched again.
  Relaunch();
  std::string error;
  ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  // Signed in again by itself, with the sign-in stored on the device.
  ASSERT_TRUE(RunUntil([this] {
    // Null is a normal answer while the scene is still coming up, so the search is repeated on
    // each pass.
    auto* lobby = runtime->FindObjectOfType<app::MainMenuUI>();
    return lobby != nullptr && lobby->IsShown();
  }));
  Steps(30);
  EXPECT_EQ(Lobby()->PlayerName(), "Bramblewick");
  EXPECT_EQ(Lobby()->PlayerAvatarURL(), chosen);
}

TEST_F(ProfileScreens, ANewMedalIsCelebratedOnTheWayBackToTheLobbyOnce) {
  SignInToLobby();
  auto& game = app::Game::Instance();
  // The order matters: the medal held now is recorded as the baseline, and only then does the
  // level rise to 5. Recorded afterwards, the baseline would already include the new medal and no
  // popup would appear.
  game.Profiles().recordMedalBeforeGame();
  SetStoredLevel(5);
  game.Match().ExitToLobby();
  ASSERT_TRUE(RunUntil([] { return LevelUp()->IsShown(); }));
  EXPECT_EQ(LevelUp()->LevelNumber(), "5");
  EXPECT_EQ(LevelUp()->LevelTitle(), "Silver");
  EXPECT_EQ(Lobby()->Medal(), 1);
  Steps(60);
  Shot("level-up");

  Click("level-up.level-up-ok");
  Steps(60);
  EXPECT_FALSE(LevelUp()->IsShown());

  // The next return with the same medal has nothing to celebrate.
  game.Match().ExitToLobby();
  // An absence can only be shown by letting time pass, so this waits ten times the 60 steps used
  // above.
  Steps(600);
  EXPECT_FALSE(LevelUp()->IsShown());
}

// The popup names the medal in the language of the moment; Arabic is the last configured one.
TEST_F(ProfileScreens, TheMedalIsNamedInTheChosenLanguage) {
  SignInToLobby();
  auto& game = app::Game::Instance();
  Click("main-menu.main-menu-settings");
  // Three steps forward lead from the starting language to Arabic. The check of the code below
  // stops the test here if the list or its order changes.
  for (int step = 0; step < 3; ++step) game.SettingsMenu()._changeLanguageToNext(1);
  ASSERT_EQ(game.SettingsData().LanguageCode(), "ar-SA");
  // The settings hold the new code at once, while the language of the texts is awaited; the
  // expected title below is looked up in that language.
  ASSERT_TRUE(RunUntil([] { return LanguageIsArabic(); }));
  Click("settings.settings-close");
  game.Profiles().recordMedalBeforeGame();
  SetStoredLevel(10);
  game.Match().ExitToLobby();
  ASSERT_TRUE(RunUntil([] { return LevelUp()->IsShown(); }));
  EXPECT_EQ(LevelUp()->LevelNumber(), "10");
  EXPECT_EQ(LevelUp()->LevelTitle(), CorbelEngine::Localization::VoxLocalization::GetValueOf("medalGold", true));
  Steps(60);
  Shot("level-up-ar");
}

TEST_F(ProfileScreens, AWatchedVideoIsCreditedByTheServerAndAnnounced) {
  using Kestrune::ToolBox::Ads::AdManager;
  using Kestrune::ToolBox::Ads::AdType;
  SignInToLobby();
  // The button is clicked only once a rewarded ad is ready to be shown.
  ASSERT_TRUE(RunUntil([] { return AdManager::isAvailable(AdType::REWARDED); }));
  // Read before the click so that the difference is the reward. Its size is left open: the test
  // asks only for more coins, and for the game to show the same balance as the backend.
  const std::int64_t before = StoredCoins();
  Click("main-menu.main-menu-free-coins");
  ASSERT_TRUE(RunUntil([] { return Dialog()->IsShown() && Dialog()->Title() == "Free coins!"; }));
  const std::int64_t after = StoredCoins();
  EXPECT_GT(after, before);
  EXPECT_EQ(app::ReadAccountData("wchvideos"), "1");
  EXPECT_EQ(app::Game::Instance().PlayerCoins(), after);
}

}  // namespace
