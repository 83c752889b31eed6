/*
 * Shows the local player's experience booster on the lobby and the profile in one pass. The
 * inventory lookup picks the path: without a booster both screens are reset; with one, the
 * catalogue supplies the picture by item id and the booster its expiry date.
 */
#include "app/shop/booster_display.h"

#include "app/lobby/main_menu_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/shop/xp_booster.h"
#include "services/account/account_manager.h"
#include "services/shop/iap_manager.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

void ShowXPBoosterState(MainMenuUI* lobby, PlayerProfileUI* profile) {
  using CorbelEngine::Localization::VoxLocalization;
  const auto* booster = FindXPBooster(Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Inventory());
  if (booster == nullptr) {
    if (profile != nullptr) profile->SetXPBonusImageURL({});
    if (lobby == nullptr) return;
    lobby->SetXPBoostURL({});
    lobby->SetXPBoosterActiveText(VoxLocalization::GetValueOf("inactive", true));
    lobby->SetXPBoosterTime(VoxLocalization::GetValueOf("UNAVAILABLE", true));
    return;
  }
  const auto& catalog = Kestrune::Tumbleyard::IAPManager::Catalog();
  // Leaving here touches neither screen, so the function has to be called again once a catalogue
  // has arrived.
  if (!catalog || catalog->empty()) return;
  std::string picture;
  for (const auto& item : *catalog) {
    // The loop runs to the end, so the last of several entries with this id wins; no match leaves
    // the picture empty.
    if (item.itemId == booster->Id()) picture = item.itemImageUrl;
  }
  if (profile != nullptr) profile->SetXPBonusImageURL(picture);
  if (lobby == nullptr) return;
  if (picture.empty()) {
    // A booster the catalogue lacks still shows that it runs, without a picture.
    lobby->ShowXPBoostWithoutPicture();
  } else {
    lobby->SetXPBoostURL(picture);
  }
  lobby->SetXPBoosterActiveText(VoxLocalization::GetValueOf("active", true));
  lobby->SetXPBoosterTime(MiscUtility::getTimeTo(booster->ExpiryDate()));
}

}  // namespace app
