/*
 * Works through the settings, rating, medal and character screens from the lobby and checks both
 * what they show and what they keep. Changes are looked for in three places: on the screen, in the
 * game's settings data and in the stored settings text. Some handlers are called directly instead
 * of through a button, to reach cases that a press could not.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/menus/character_select_ui.h"
#include "app/menus/medal_info.h"
#include "app/menus/rating_dialog.h"
#include "app/menus/settings_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/shop/purchases.h"
#include "app/support/app_window.h"
#include "engine/ui/toggle.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/ui_controller.h"
#include "platform/store/store_client.h"
#include "toolbox/storage/storage_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using Kestrune::Tumbleyard::UI::UIController;

// The settings, the rating stars and the characters, through the lobby's buttons. No window.
class MenuScreens : public app_testing::AppWindow {
 protected:
  MenuScreens() : AppWindow(false) {}

  static app::SettingsUI* Settings() { return UIController::Instance().SettingsUI<app::SettingsUI>(); }
  static app::RatingDialog* Rating() { return UIController::Instance().RatingDialog<app::RatingDialog>(); }
  static app::CharacterSelectUI* Characters() {
    return UIController::Instance().CharacterSelect<app::CharacterSelectUI>();
  }
  // Gives null both for an unknown id and for an object without a toggle. Callers that dereference
  // the result at once rely on the id being right.
  engine::ui::Toggle* ToggleAt(std::string_view id) {
    engine::GameObject* object = runtime->Local<engine::SceneLibrary>().FindById(id);
    return object != nullptr ? object->GetComponent<engine::ui::Toggle>() : nullptr;
  }
  // Returns the raw stored text. The tests search it for fragments, so they depend on how it is
  // written, down to the missing space after a colon.
  static std::string StoredSettings() {
    std::string stored;
    Kestrune::ToolBox::Common::Utilities::Storage::StorageManager::Local().get("settings", "data", stored);
    return stored;
  }
  static std::string Text(std::string_view key) {
    return CorbelEngine::Localization::VoxLocalization::GetValueOf(key, true);
  }
};

TEST_F(MenuScreens, LanguagesStepWithinTheConfiguredOnesAndAreStoredAtOnce) {
  SignInToLobby();
  Click("main-menu.main-menu-settings");
  ASSERT_TRUE(Settings()->IsShown());
  EXPECT_EQ(Settings()->LanguageText(), "English");
  // English is the first language, so there is nothing to step back to.
  EXPECT_FALSE(Settings()->PreviousLanguage()->Interactable());
  EXPECT_TRUE(Settings()->NextLanguage()->Interactable());

  // Nothing before the first language.
  Settings()->OnClickPreviousLanguage();
  // Calling the handler directly gets past the disabled button, so the handler itself must refuse
  // to step below the first language.
  EXPECT_EQ(app::Game::Instance().SettingsData().LanguageCode(), "en-US");

  Settings()->OnClickNextLanguage();
  EXPECT_EQ(app::Game::Instance().SettingsData().LanguageCode(), "es-ES");
  EXPECT_NE(StoredSettings().find("es-ES"), std::string::npos);
  EXPECT_EQ(Settings()->LanguageText(), "Español");
  EXPECT_TRUE(Settings()->PreviousLanguage()->Interactable());
  // The Spanish texts may still be loading after the switch, so they are awaited, while the
  // language code and the stored settings are checked at once.
  ASSERT_TRUE(RunUntil([] { return Text("settings") == "Ajustes"; }));

  // English is at hand already, so it comes back at once.
  Settings()->OnClickPreviousLanguage();
  EXPECT_EQ(Text("settings"), "Settings");
  EXPECT_NE(StoredSettings().find("en-US"), std::string::npos);
}

TEST_F(MenuScreens, TheSoundSwitchIsStored) {
  SignInToLobby();
  Click("main-menu.main-menu-settings");
  auto* sound = ToggleAt("settings.settings-sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsOn());
  // Setting the toggle from code has to reach the settings just as a tap would.
  sound->SetIsOn(false);
  EXPECT_FALSE(app::Game::Instance().SettingsData().Sounds());
  EXPECT_NE(StoredSettings().find("\"_sounds\":false"), std::string::npos);
}

TEST_F(MenuScreens, StarsLightUpToTheOneTappedAndCloseHalfASecondLater) {
  SignInToLobby();
  Click("main-menu.main-menu-settings");
  Click("settings.settings-rate");
  ASSERT_TRUE(Rating()->IsShown());
  EXPECT_EQ(Rating()->LitStars(), 4);
  int rated = 0;
  // Starts as true so that the false expected below can only have come from the callback.
  bool toStore = true;
  Rating()->SetOnRate([&](bool store) {
    ++rated;
    toStore = store;
  });
  // The third star is lit; a tap turns it off, and the dialog reads that as the third star chosen.
  ToggleAt("rating-dialog.rating-star-3")->SetIsOn(false);
  EXPECT_EQ(Rating()->LitStars(), 3);
  // The delay lies between 20 and 40 steps: after the first 20 nothing has been reported, after
  // the second 20 the rating has.
  Steps(20);
  EXPECT_EQ(rated, 0);
  Steps(20);
  EXPECT_EQ(rated, 1);
  EXPECT_FALSE(toStore);

  app::Game::Instance().Ratings().ShowRatingDialog();
  // The fifth star is unlit beforehand, so turning it on is a real change. Five stars send the
  // player to the store, three did not.
  ToggleAt("rating-dialog.rating-star-5")->SetIsOn(true);
  Steps(40);
  EXPECT_EQ(rated, 2);
  EXPECT_TRUE(toStore);

  // The back key closes it without a rating.
  app::Game::Instance().Ratings().ShowRatingDialog();
  Rating()->OnBackButtonPressed();
  // Waits as long as a rating needs to be reported, so a late one would show up in the count.
  Steps(40);
  EXPECT_EQ(rated, 2);
}

TEST_F(MenuScreens, TheMedalListShowsTheHighestMedalFirst) {
  SignInToLobby();
  Click("main-menu.main-menu-league");
  auto* medals = UIController::Instance().MedalInfoScreen<app::MedalInfo>();
  ASSERT_TRUE(medals->IsShown());
  const auto rows = medals->Rows();
  // Stops here on a wrong count, because front and back need at least one row.
  ASSERT_EQ(rows.size(), 6U);
  EXPECT_EQ(rows.front()->Name(), "King");
  EXPECT_EQ(rows.front()->Medal(), 5);
  EXPECT_EQ(rows.front()->Info(), "Reach level 50");
  EXPECT_EQ(rows.back()->Name(), "Bronze");
  EXPECT_EQ(rows.back()->Info(), "Your first medal");
}

TEST_F(MenuScreens, AnUnlockedCharacterIsEquippedAndStored) {
  SignInToLobby();
  Click("main-menu.main-menu-characters");
  ASSERT_TRUE(Characters()->IsShown());
  auto rows = Characters()->CharacterItems();
  ASSERT_EQ(rows.size(), 12U);
  EXPECT_EQ(rows[0]->ShownButton(), "equipped");
  EXPECT_EQ(rows[1]->ShownButton(), "unlock");
  EXPECT_TRUE(rows[1]->ProgressShown());
  EXPECT_EQ(rows[1]->SliderText(), "0/10");
  EXPECT_NE(rows[6]->DetailText().find("Unlock now for "), std::string::npos);
  // The price must have replaced the placeholder of the localized text, not merely stand beside
  // it.
  EXPECT_EQ(rows[6]->DetailText().find("{0}"), std::string::npos);

  // Rating the game unlocks the fourth character.
  app::Game::Instance().SignInFlow().SetHasRated(true);
  // The new unlock condition is applied to the rows by this call, and the rows are then fetched
  // again.
  Characters()->UpdateScreenAndProgress();
  rows = Characters()->CharacterItems();
  ASSERT_EQ(rows[3]->ShownButton(), "equip");
  rows[3]->OnEquipButtonClicked();
  EXPECT_EQ(rows[3]->ShownButton(), "equipped");
  // Only one character is equipped at a time, so the first one gives up its place.
  EXPECT_EQ(rows[0]->ShownButton(), "equip");
  // The token type is one higher than the row's index: row 3 is stored as 4.
  EXPECT_EQ(app::Game::Instance().SettingsData().TokenType(), 4);
  EXPECT_NE(StoredSettings().find("\"_tokenType\":4"), std::string::npos);
}

TEST_F(MenuScreens, UnlockingByLevelOpensTheBoosterTabAndByPurchaseGoesThroughTheShop) {
  SignInToLobby();
  auto* shop = UIController::Instance().IAPScreen<app::IAPScreenUI>();
  // Opens the shop on the gems tab once and closes it, so the booster tab seen later cannot be a
  // leftover or a default.
  app::Game::Instance().Shopping().ShowShop(Kestrune::Tumbleyard::IAPType::GEMS);
  shop->Hide();
  Steps(30);
  Click("main-menu.main-menu-characters");
  auto rows = Characters()->CharacterItems();
  ASSERT_EQ(rows.size(), 12U);
  rows[11]->OnUnlockButtonClicked();  // reach a level
  ASSERT_TRUE(shop->IsShown());
  EXPECT_EQ(shop->CurrentType(), Kestrune::Tumbleyard::IAPType::XP_BOOSTER);
  shop->Hide();
  Steps(30);

  // A purchasable character is bought as every pack is: the inventory is read first, under the overlay.
  rows[6]->OnUnlockButtonClicked();
  EXPECT_TRUE(UIController::Instance().ConnectingOverlay()->IsShown());
  // The overlay is up at once, but the store's sheet opens only after the inventory has been read.
  // The wait on the next line covers that gap.
  EXPECT_EQ(runtime->Local<platform::store::StoreClient>().OpenSheet(), nullptr);
  EXPECT_TRUE(RunUntil([this] { return runtime->Local<platform::store::StoreClient>().OpenSheet() != nullptr; }));
}

}  // namespace
