#include "tour/tour_stops.h"

#include <functional>
#include <string>

#include "app/game/game.h"
#include "app/menus/player_profile_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "app/startup/loading_ui.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "match/ui/ui_controller.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "support/stand_in/stand_in_world.h"
#include "tour/screen_on_top.h"

namespace tour {

namespace {

// The start-up runs on behind the loading screen, which is taken once its bar is on its way: the bar
// waits for the main scene, then fills within a few frames and the screen goes.
bool LoadingUnderWay(engine::Runtime& runtime) {
  const auto* loading = runtime.FindObjectOfType<app::LoadingUI>();
  return loading != nullptr && loading->Bar().Bar() > 0.05;
}

namespace ui = Kestrune::Tumbleyard::UI;

ui::PlayerUI* OwnSeat() {
  ui::InGameUI* match = ui::UIController::Instance().InGameUI();
  return match != nullptr ? match->Players().at(0) : nullptr;
}

// A part of the device's own seat on the match screen.
Target OnOwnSeat(std::string_view path) {
  return {"the own seat's " + std::string(path), [path = std::string(path)](engine::Runtime&) -> engine::GameObject* {
            ui::PlayerUI* seat = OwnSeat();
            return seat != nullptr ? seat->Owner().Find(path) : nullptr;
          }};
}

Target ChatPart(std::string_view path) {
  return {"the chat's " + std::string(path), [path = std::string(path)](engine::Runtime&) -> engine::GameObject* {
            ui::InGameChat* chat = ui::UIController::Instance().InGameChat();
            if (chat == nullptr) return nullptr;
            if (path.empty()) {
              ui::InGameUI* match = ui::UIController::Instance().InGameUI();
              return match != nullptr && match->ChatButton() != nullptr ? &match->ChatButton()->Owner() : nullptr;
            }
            if (path == "first emoticon") {
              auto presets = chat->EmoticonPresets();
              return presets.empty() ? nullptr : &presets.front()->Owner();
            }
            return chat->Owner().Find(path);
          }};
}

// Play has started: the chat can be opened and the own seat offers its power-ups.
bool PlayStarted(engine::Runtime& /*runtime*/) {
  ui::InGameUI* match = ui::UIController::Instance().InGameUI();
  ui::PlayerUI* seat = OwnSeat();
  return match != nullptr && match->ChatButton() != nullptr && match->ChatButton()->Interactable() && seat != nullptr &&
         seat->PowerUpButtonVisible();
}

// A part of the match screen, which has no id of its own in the main scene.
Target MatchPart(std::string_view path) {
  return {"the match screen's " + std::string(path),
          [path = std::string(path)](engine::Runtime&) -> engine::GameObject* {
            ui::InGameUI* match = ui::UIController::Instance().InGameUI();
            return match != nullptr ? match->Owner().Find(path) : nullptr;
          }};
}

// A panel of the match screen is open, or closed.
std::function<bool(engine::Runtime&)> MatchPanel(bool (ui::InGameUI::*open)() const, bool wanted) {
  return [open, wanted](engine::Runtime&) {
    ui::InGameUI* match = ui::UIController::Instance().InGameUI();
    return match != nullptr && (match->*open)() == wanted;
  };
}

Awaited Picture(std::string name, std::function<bool(engine::Runtime&)> holds) {
  return {std::move(name), false, std::move(holds)};
}

// The invite button of a seat of the match screen, which shows it while the seat waits for a friend.
Target SeatInvite(int seat) {
  return {"the invite button of seat " + std::to_string(seat), [seat](engine::Runtime& runtime) -> engine::GameObject* {
            auto* screen = runtime.FindObjectOfType<Kestrune::Tumbleyard::UI::InGameUI>(true);
            if (screen == nullptr || screen->Players().size() <= static_cast<std::size_t>(seat)) return nullptr;
            return screen->Players()[static_cast<std::size_t>(seat)]->Owner().Find("Panel/Invite");
          }};
}

// The text field of the outside party's dialog on screen.
Target DialogField() {
  return {"the field of the dialog", [](engine::Runtime& runtime) -> engine::GameObject* {
            engine::GameObject* dialog = runtime.FindObject("PlatformDialog");
            return dialog != nullptr ? dialog->Find("Card/Field") : nullptr;
          }};
}

// The lobby button of a private table's code panel.
Target CodePanelLobby() {
  return {"the code panel's lobby button", [](engine::Runtime& runtime) -> engine::GameObject* {
            engine::GameObject* buttons = runtime.FindObject("PrivateCode");
            if (buttons == nullptr || (buttons = buttons->Find("Buttons")) == nullptr) return nullptr;
            const auto found = buttons->GetComponentsInChildren<engine::ui::Button>();
            return found.size() == 2 ? &found[1]->Owner() : nullptr;
          }};
}

// The shop is taken once its rows have come in, prices and all.
bool ShopFilled(engine::Runtime& runtime) {
  const auto* shop = runtime.FindObjectOfType<app::IAPScreenUI>();
  if (shop == nullptr || shop->Rows().empty()) return false;
  for (const auto* row : shop->Rows()) {
    if (!row->Owner().ActiveSelf() || row->Cost().empty()) return false;
  }
  return true;
}

// A shop whose rows are in, on the tab of this toggle.
std::function<bool(engine::Runtime&)> ShopOnTab(std::string_view toggleId) {
  return [toggleId = std::string(toggleId)](engine::Runtime& runtime) {
    engine::GameObject* tab = runtime.Local<engine::SceneLibrary>().FindById(toggleId);
    const auto* toggle = tab != nullptr ? tab->GetComponent<engine::ui::Toggle>() : nullptr;
    return toggle != nullptr && toggle->IsOn() && ShopFilled(runtime);
  };
}

// The buy button of the shop's first row.
Target FirstShopRowBuy() {
  return {"the buy button of the shop's first row", [](engine::Runtime& runtime) -> engine::GameObject* {
            const auto* shop = runtime.FindObjectOfType<app::IAPScreenUI>();
            if (shop == nullptr || shop->Rows().empty()) return nullptr;
            const auto buttons = shop->Rows().front()->Owner().GetComponentsInChildren<engine::ui::Button>();
            return buttons.empty() ? nullptr : &buttons.front()->Owner();
          }};
}

// An object of the main scene, found by its id, stands active.
std::function<bool(engine::Runtime&)> Shows(std::string_view id) {
  return [id = std::string(id)](engine::Runtime& runtime) {
    const engine::GameObject* object = runtime.Local<engine::SceneLibrary>().FindById(id);
    return object != nullptr && object->ActiveInHierarchy();
  };
}

// The reel has turned and come to rest on its prize.
std::function<bool(engine::Runtime&)> SpinOver() {
  return [spun = false](engine::Runtime& runtime) mutable {
    const auto* spin = runtime.FindObjectOfType<app::LuckySpinUI>();
    if (spin == nullptr) return false;
    spun = spun || spin->IsSpinning();
    return spun && !spin->IsSpinning() && spin->EnableSpinButton();
  };
}

// The one button of a dialog that offers one, whichever side it stands on.
Target OnlyDialogButton() {
  return {"the dialog's button", [](engine::Runtime& runtime) -> engine::GameObject* {
            auto& scene = runtime.Local<engine::SceneLibrary>();
            engine::GameObject* green = scene.FindById("message-dialog.message-dialog-green");
            if (green != nullptr && green->ActiveInHierarchy()) return green;
            return scene.FindById("message-dialog.message-dialog-red");
          }};
}

// The backend's statistics put the player on the level of the next medal, as many matches would.
// A new medal waits in the lobby. Whether the player also won is the dice's to say, and a first win
// would ask for a rating over the medal; the rating dialog has a stop of its own, so this player has rated.
void ReachSilver(engine::Runtime& runtime, testing_support::StandInWorld& world) {
  engine::Runtime::Scope scope(runtime);
  const std::string account = Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id();
  world.Backend().Serve(
      [&account](server::backend::BackendContext& context) { context.data.SetStatistic(account, "level", 5); });
  app::Game::Instance().SignInFlow().SetHasRated(true);
}

// The avatar grid opens over the profile, which stays the screen on top.
Awaited AvatarGridOpen() {
  return Awaited{"avatar-select", false, [](engine::Runtime&) {
                   const auto* profile =
                       Kestrune::Tumbleyard::UI::UIController::Instance().PlayerProfileUI<app::PlayerProfileUI>();
                   return profile != nullptr && profile->AvatarSelectShown();
                 }};
}

}  // namespace

std::vector<Stop> TourStops() {
  return {
      Arrive(OnTop("loading").And(LoadingUnderWay)).Saved().SettledAfter(0),
      Arrive(OnTop("login")).Saved(),
      // The social network's own sign-in, turned down: the game says the sign-in failed.
      Tap(ById("login.login-social"), Appears("PlatformDialog")),
      Tap(NthButton("PlatformDialog", "Card/Buttons", 0), OnTop("message-dialog")).Saved(),
      Tap(ById("message-dialog.message-dialog-red"), OnTop("login")),
      Tap(ById("login.login-guest"), OnTop("main-menu")).Saved(),
      // Friends need a social account: the friends screen offers the sign-in, which the player takes.
      Tap(ById("main-menu.main-menu-friends"), OnTop("friends")),
      Tap(ById("friends.friends-social"), Appears("PlatformDialog")).SavedAs("social-sign-in"),
      Type(DialogField(), "Robin", Appears("PlatformDialog")),
      // The first social sign-in brings its bonus, collected at once.
      Tap(NthButton("PlatformDialog", "Card/Buttons", 1), OnTop("message-dialog")).SavedAs("sign-in-bonus"),
      Tap(ById("message-dialog.message-dialog-green"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-friends"), OnTop("friends")).Saved(),
      // The social network's own invitation to the game, let go.
      Tap(ById("friends.friends-invite"), Appears("PlatformDialog")).SavedAs("social-invite"),
      Tap(NthButton("PlatformDialog", "Card/Buttons", 0), OnTop("friends")),
      Tap(ById("friends.friends-body.friends-close"), OnTop("main-menu")),
      // A private table waits for its room, then offers its code and, on its empty seat, the friends to
      // invite.
      Tap(ById("main-menu.main-menu-private"), OnTop("game-options")).SavedAs("game-options-private"),
      Tap(ById("game-options.game-options-play"), OnTop("connecting")).Saved().SettledAfter(0),
      Arrive(OnTop("in-game").And(MatchPanel(&ui::InGameUI::IsPrivateCodePanelOpen, true)))
          .SavedAs("private-table")
          .SettledAfter(1),
      Tap(SeatInvite(2), OnTop("ingame-friends")).Saved(),
      Tap(ById("ingame-friends.ingame-friends-body.ingame-friends-close"), OnTop("in-game")),
      Tap(CodePanelLobby(), OnTop("main-menu")),
      // The shop on each of its tabs, where a booster is bought; the lobby then shows it on its panel.
      Tap(ById("main-menu.main-menu-buy-coins"), OnTop("iap").And(ShopOnTab("iap.iap-gold"))).Saved(),
      Tap(ById("iap.iap-booster"), OnTop("iap").And(ShopOnTab("iap.iap-booster"))).SavedAs("iap-booster"),
      Tap(FirstShopRowBuy(), Appears("PurchaseSheet")).SavedAs("purchase-sheet"),
      Tap(NthButton("PurchaseSheet", "Card/Buttons", 1), OnTop("message-dialog")).SavedAs("purchase-done"),
      Tap(OnlyDialogButton(), OnTop("iap")),
      Tap(ById("iap.iap-gems"), OnTop("iap").And(ShopOnTab("iap.iap-gems"))).SavedAs("iap-gems"),
      Tap(ById("iap.iap-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-booster-tap"),
          Picture("lobby-booster-active", Shows("main-menu.main-menu-booster-panel")))
          .Saved()
          .SettledAfter(1),
      Tap(ById("main-menu.main-menu-booster-close"), OnTop("main-menu")),
      // The lucky spin, turned once.
      Tap(ById("main-menu.main-menu-lucky-spin"), OnTop("lucky-spin")).Saved(),
      Tap(ById("lucky-spin.lucky-spin-spin"), OnTop("lucky-spin").And(SpinOver()))
          .SavedAs("lucky-spin-prize")
          .SettledAfter(1),
      Tap(ById("lucky-spin.lucky-spin-close"), OnTop("main-menu")),
      // A rewarded video, and the coins it earns.
      Tap(ById("main-menu.main-menu-free-coins"), Appears("PlatformAd")),
      Arrive(OnTop("message-dialog")).SavedAs("free-coins"),
      Tap(OnlyDialogButton(), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-online"), OnTop("game-options")).Saved(),
      Tap(ById("game-options.game-options-rules"), OnTop("game-info")).Saved(),
      Tap(ById("game-info.game-info-ok"), OnTop("game-options")),
      Tap(ById("game-options.game-options-back"), OnTop("main-menu")),
      // The player's own profile, its avatar grid, the medals, the characters, the settings and the
      // rating stars.
      Tap(ById("main-menu.main-menu-profile"), OnTop("player-profile")).Saved().SettledAfter(1.5),
      Tap(ById("player-profile.player-profile-change-avatar"), AvatarGridOpen()).Saved(),
      Tap(ById("player-profile.player-profile-avatars-close"), OnTop("player-profile")),
      Tap(ById("player-profile.player-profile-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-league"), OnTop("medal-info")).Saved(),
      Tap(ById("medal-info.medal-info-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-characters"), OnTop("character-select")).Saved().SettledAfter(1.2),
      Tap(ById("character-select.character-select-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-settings"), OnTop("settings")).Saved(),
      Tap(ById("settings.settings-rate"), OnTop("rating-dialog")).Saved(),
      Back(OnTop("settings")),
      Tap(ById("settings.settings-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-computer"), OnTop("game-options")),
      Tap(ById("game-options.game-options-play"), OnTop("in-game")).Saved().SettledAfter(3),
      // The chat and the purchases of a match.
      Arrive(OnTop("in-game").And(PlayStarted)),
      Tap(ChatPart(""), OnTop("chat")).Saved(),
      Tap(ChatPart("first emoticon"), Picture("in-game-emoticon",
                                              [](engine::Runtime& runtime) {
                                                ui::PlayerUI* seat = OwnSeat();
                                                return ScreenOnTop(runtime) == "in-game" && seat != nullptr &&
                                                       seat->EmoticonFigure() != nullptr &&
                                                       seat->EmoticonFigure()->Data() != nullptr;
                                              }))
          .Saved()
          .SettledAfter(1),
      Tap(ChatPart(""), OnTop("chat")),
      Tap(ChatPart("Panel/Tabs/History"), Picture("chat-history",
                                                  [](engine::Runtime&) {
                                                    ui::InGameChat* chat = ui::UIController::Instance().InGameChat();
                                                    return chat != nullptr && chat->CurrentChatWindow() ==
                                                                                  ui::InGameChat::ChatWindow::HISTORY;
                                                  }))
          .Saved(),
      Back(OnTop("in-game")),
      Tap(OnOwnSeat("Panel/PowerUp"), Picture("in-game-power-up",
                                              [](engine::Runtime&) {
                                                ui::PlayerUI* seat = OwnSeat();
                                                return seat != nullptr && seat->PowerUpUIShown();
                                              }))
          .Saved(),
      Tap(OnOwnSeat("Panel/PowerUp"), Picture("in-game-power-up-closed",
                                              [](engine::Runtime&) {
                                                ui::PlayerUI* seat = OwnSeat();
                                                return seat != nullptr && !seat->PowerUpUIShown();
                                              })),
      Tap(OnOwnSeat("Panel/PowerUp/Info"), OnTop("power-up-info")).Saved(),
      Back(OnTop("in-game")),
      // A tap on the player's own avatar opens the profile over the match.
      Tap(OnOwnSeat("Panel/Player/Avatar/Info"), OnTop("player-profile")).SavedAs("in-game-profile").SettledAfter(1.5),
      Back(OnTop("in-game")),
      // The match's menu and its prizes, each dropped from the top bar and closed again.
      Tap(MatchPart("Panel/TopBar/RoundButton"),
          Picture("in-game-menu", MatchPanel(&ui::InGameUI::IsExitPanelOpen, true)))
          .Saved()
          .SettledAfter(1),
      Tap(MatchPart("Panel/Exit/Button"),
          Picture("in-game-menu-closed", MatchPanel(&ui::InGameUI::IsExitPanelOpen, false))),
      // The settings open over the match from its menu, and close back to it.
      Tap(MatchPart("Panel/TopBar/RoundButton"),
          Picture("in-game-menu-again", MatchPanel(&ui::InGameUI::IsExitPanelOpen, true))),
      Tap(MatchPart("Panel/Exit/Settings"),
          Picture("in-game-settings", [](engine::Runtime& runtime) { return ScreenOnTop(runtime) == "settings"; }))
          .Saved(),
      Tap(ById("settings.settings-close"), OnTop("in-game")),
      Tap(MatchPart("Panel/Exit/Button"),
          Picture("in-game-menu-closed-again", MatchPanel(&ui::InGameUI::IsExitPanelOpen, false))),
      Tap(MatchPart("Panel/TopBar/Win"), Picture("in-game-prizes", MatchPanel(&ui::InGameUI::IsWinPanelOpen, true)))
          .Saved()
          .SettledAfter(1),
      Tap(MatchPart("Panel/Win"), Picture("in-game-prizes-closed", MatchPanel(&ui::InGameUI::IsWinPanelOpen, false))),
      // Nobody taps: the seat played here dawdles through its turns until the match is over.
      Arrive(OnTop("end-game")).PlayedFor(3600).Saved().SettledAfter(2),
      // Back in the lobby a new medal is celebrated.
      Tap(ById("end-game.end-game-lobby"), OnTop("level-up")).Meanwhile(ReachSilver).Saved().SettledAfter(1.5),
      Tap(ById("level-up.level-up-ok"), OnTop("main-menu")),
  };
}

}  // namespace tour
