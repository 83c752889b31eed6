/*
 * Runs a spin from the button to the updated balances, and looks up the bonus. Spin starts the
 * reel and sends the request, OnSpinResult brings the reel to rest on the answered slot or resets
 * it on failure, and OnReelStopped reads the balances again before the UI is updated. The steps
 * are joined by callbacks that may come much later, so the popup is looked up anew and the game is
 * held by a handle that is tested before use.
 */
#include "app/spin/lucky_spin.h"

#include <map>
#include <string>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/shop/purchases.h"
#include "app/spin/lucky_spin_ui.h"
#include "engine/core/runtime.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "services/web/orvanta_helpers.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::OrvantaHelpers;
using Kestrune::Tumbleyard::UI::UIController;
using platform::analytics::ResourceFlow;

LuckySpinUI* Popup() { return UIController::Instance().LuckySpin<LuckySpinUI>(); }

std::map<std::string, std::string> RequestEntries() {
  return {{std::string(OrvantaHelpers::ParamGameId),
           Kestrune::GameProfile::GameProfileHandler::CurrentProfile().PlayFabAppID()},
          {std::string(OrvantaHelpers::ParamSessionTicket), AccountManager::SessionTicket()}};
}

// Runs only after a valid reply, so a failed spin is not reported as gems spent. The price is read
// from the configuration again at that moment.
void ReportSpin(const OrvantaData& data) {
  auto& runtime = engine::Runtime::Current();
  const std::int64_t price = LuckySpinUI::GemsForSpin();
  runtime.Local<platform::analytics::NamedEvents>().Event(
      "vc-used", {{"type", std::string("gems")}, {"used-on", std::string("lucky-spin")}, {"value", price}});
  auto& design = runtime.Local<platform::analytics::DesignEvents>();
  design.ResourceEvent(ResourceFlow::Sink, "Gems", static_cast<double>(price), "lucky-spin", "lucky-spin");
  const auto& reward = data.SpinReward;
  // Gold is reported only for a coin reward with a whole amount; other prizes leave just the gem
  // events.
  if (reward && reward->Type == "coins" && reward->AmountValue) {
    design.ResourceEvent(ResourceFlow::Source, "Gold", static_cast<double>(*reward->AmountValue), "spin-reward",
                         "spin-reward");
  }
}

}  // namespace

void LuckySpin::InstallSpinButton() {
  auto* popup = Popup();
  if (popup == nullptr) return;
  engine::Handle<Game> game = &_game;
  popup->SetOnClickSpinCallback([game] {
    if (game) game->Spinning().Spin();
  });
}

void LuckySpin::Spin() {
  auto* popup = Popup();
  if (popup == nullptr) return;
  // Having exactly the price is enough: at a price of 10, 9 gems open the shop and 10 start a
  // spin.
  if (_game.PlayerGems() < LuckySpinUI::GemsForSpin()) {
    _game.Shopping().ShowShop(Kestrune::Tumbleyard::IAPType::GEMS);
    return;
  }
  // Started before the request goes out, because it disables the spin button and so keeps a second
  // click from sending another request meanwhile.
  popup->StartSlotMachine();
  engine::Handle<Game> game = &_game;
  OrvantaRetriveSpinBonus([game](bool success, const std::optional<OrvantaData>& data) {
    if (game) game->Spinning().OnSpinResult(success, data);
  });
}

void LuckySpin::OrvantaRetriveSpinBonus(Callback a_Callback) {
  const auto entries = RequestEntries();
  OrvantaHelpers::request(
      "spin", &entries, [callback = std::move(a_Callback)](const std::string&, bool success, const std::string& text) {
        // A successful call with an unreadable body becomes a failure here, so the callback gets
        // true only together with data.
        const auto data = success ? OrvantaData::Parse(text) : std::nullopt;
        if (callback) callback(data.has_value(), data);
      });
}

void LuckySpin::OnSpinResult(bool success, const std::optional<OrvantaData>& data) {
  auto* popup = Popup();
  if (popup == nullptr) return;
  if (!success || !data) {
    // StartSlotMachine disabled the button and StopSlotMachineImmediate leaves it alone, so
    // without this line no further spin could be started from it.
    popup->SetEnableSpinButton(true);
    popup->StopSlotMachineImmediate();
    CommonDialogs::showGeneticErrorMessage("spin_error");
    return;
  }
  ReportSpin(*data);
  engine::Handle<Game> game = &_game;
  // One slot id is passed however many reels there are; StopSlotMachine gives the others the same
  // one.
  popup->StopSlotMachine(
      [game] {
        if (game) game->Spinning().OnReelStopped();
      },
      {data->SlotID()});
}

void LuckySpin::OnReelStopped() {
  _game.PlaySound("slot-win", false);
  engine::Handle<Game> game = &_game;
  ShownWallet::RefreshInventory([game](ReturnCode code) {
    // Waiting for the refresh keeps a click from testing the gems before the balances were read
    // again. Coming before the code test, it also brings the button back when the refresh fails.
    if (auto* popup = Popup()) popup->SetEnableSpinButton(true);
    if (code != ReturnCode::OK) {
      CommonDialogs::showGeneticErrorMessage("ref_inventory_error");
      return;
    }
    if (game) game->UpdateUIForInvetory(true);
  });
}

void LuckySpin::OrvantaRetriveAndShowBonus() {
  const auto entries = RequestEntries();
  engine::Handle<Game> game = &_game;
  OrvantaHelpers::request("bonus", &entries, [game](const std::string&, bool success, const std::string& text) {
    // Unlike a failed spin, a failed bonus request ends without a message.
    if (!success || !game) return;
    if (const auto data = OrvantaData::Parse(text)) game->Spinning().OnBonus(*data);
  });
}

void LuckySpin::OnBonus(const OrvantaData& data) {
  if (!data.Bonus || data.Bonus->FacebookBonus <= 0) return;
  const std::string amount = MiscUtility::DigitGroup3(std::to_string(data.Bonus->FacebookBonus));
  engine::Handle<Game> game = &_game;
  // The amount is captured as finished text, since data is a reference that need not outlive this
  // call.
  ShownWallet::RefreshInventory([game, amount](ReturnCode code) {
    if (code != ReturnCode::OK) {
      CommonDialogs::ShowNetworkError("ref_inventory_error");
      return;
    }
    // Held back while a match is on, like the invitations.
    CommonDialogs::Show(
        "free_gold_ttl", VoxLocalization::GetFormatedValueOf("fb_bonus_msg", amount), "", {}, "collect",
        [game] {
          // Collecting requests nothing more: the balances were already read, and this only
          // updates what is shown.
          if (game) game->UpdateUIForInvetory(true);
        },
        true, true);
  });
}

}  // namespace app
