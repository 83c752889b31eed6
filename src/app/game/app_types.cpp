/*
 * Hands the application's components to the engine's type registry, one Of call per type, with no
 * conditions between them. The function keeps nothing itself; what it registers lives in the
 * registry passed in. Game shows what such a type carries: a kTypeName and a static Describe
 * taking a TypeBuilder.
 */
#include "app/game/app_types.h"

#include "app/game/game.h"
#include "app/lobby/friends_screen_ui.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/avatar_entry.h"
#include "app/menus/char_select_item_ui.h"
#include "app/menus/character_select_ui.h"
#include "app/menus/country_entry.h"
#include "app/menus/level_up_ui.h"
#include "app/menus/medal_info.h"
#include "app/menus/medal_item_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/menus/profile_entry.h"
#include "app/menus/rating_dialog.h"
#include "app/menus/settings_ui.h"
#include "app/options/game_info.h"
#include "app/options/game_options.h"
#include "app/shop/iap_item_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/signin/login_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "app/spin/slot_item.h"
#include "app/spin/slot_machine_scroller.h"
#include "app/startup/initializer.h"
#include "app/startup/loading_initializator.h"
#include "app/startup/loading_ui.h"
#include "services/notifications/push_notification_manager.h"

namespace app {

// A new component needs both its include above and its own line here, or this function will not
// register it.
void RegisterAppTypes(engine::TypeRegistry& types) {
  types.Of<Game>();
  types.Of<LoadingUI>();
  types.Of<LoadingInitializator>();
  types.Of<Initializer>();
  types.Of<LoginScreenUI>();
  types.Of<MainMenuUI>();
  types.Of<GameOptions>();
  types.Of<GameInfo>();
  types.Of<FriendsScreenUI>();
  // Written with its full namespace because it belongs to the services side, not to app.
  types.Of<Kestrune::Tumbleyard::PushNotificationManager>();
  types.Of<IAPItemUI>();
  types.Of<IAPScreenUI>();
  types.Of<SlotItem>();
  types.Of<SlotMachineScroller>();
  types.Of<LuckySpinUI>();
  // The profile, medals, characters, rating and settings.
  types.Of<PlayerProfileUI>();
  types.Of<ProfileEntry>();
  types.Of<AvatarEntry>();
  types.Of<CountryEntry>();
  types.Of<MedalInfo>();
  types.Of<MedalItemUI>();
  types.Of<LevelUpUI>();
  types.Of<RatingDialog>();
  types.Of<CharacterSelectUI>();
  types.Of<CharSelectItemUI>();
  types.Of<SettingsUI>();
}

}  // namespace app
