/*
 * Prices and offers dice power-ups and undone rolls, and lowers the shown gems once the rules
 * engine reports a purchase. A tap changes only the seat's widgets or asks the engine for an undo;
 * the charge waits for _onPowerupGranted or _onRollUndone. Prices come from the game options and
 * depend on how many the player has bought, so the engine's counts decide both what is offered and
 * what is charged. After a purchase the prices on the seat and in the info dialog are written
 * anew.
 */
#include "match/controller/power_ups.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/screens/power_up_info.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "toolbox/config/game_config.h"

namespace Kestrune::Tumbleyard {

namespace {

// Returns a copy, so a price list taken from it does not depend on the shared configuration
// staying loaded. Without a configuration the default options apply.
GameConfig::GameOption Options() {
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  return config ? config->GameOptions : GameConfig::GameOption{};
}

// Takes the price at position bought, held within the list. With prices 5, 10, 20, a count of 0
// gives 5, 2 gives 20 and 7 still gives 20; a negative count is read as 0, and an empty list costs
// 0.
std::int64_t PriceAfter(const std::vector<std::int64_t>& prices, int bought) {
  if (prices.empty()) return 0;
  const auto index = static_cast<std::size_t>(std::max(bought, 0));
  return index < prices.size() ? prices[index] : prices.back();
}

// The order must match the toggles of the seat's power-up panel, because GetPowerupActive turns a
// toggle's position into an entry here: position 2 means High.
constexpr std::array<lg::PowerUp, 4> kChoices = {lg::PowerUp::Even, lg::PowerUp::Odd, lg::PowerUp::High,
                                                 lg::PowerUp::Low};

}  // namespace

std::int64_t PowerUps::getGemsNeededToPowerUp(int aPlayerPowerUpCount) {
  return PriceAfter(Options().DiePowerUpGems, aPlayerPowerUpCount);
}

std::int64_t PowerUps::getGemsNeededToRollUndone(int aPlayerUndoCount) {
  return PriceAfter(Options().DieUnrollGems, aPlayerUndoCount);
}

std::int64_t PowerUps::getRemaningToPowerUps() const {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (gameplay == nullptr || !gameplay->LocalPlayer()) return 0;
  const std::vector<std::int64_t> prices = Options().DiePowerUpGems;
  const std::int64_t gems = _shownGems();
  // Counted from the next price: a player who has bought some already pays more for the next one,
  // and must never be offered one they cannot pay for.
  std::int64_t sum = 0;
  // With prices 5, 10, 20, one power-up used and 12 gems, the walk starts at 10, which fits, then
  // reaches 30, which does not, so the answer is 1. Sums are compared, not single prices, because
  // the gems must pay for all of them together.
  std::int64_t count = 0;
  const auto used = static_cast<std::size_t>(std::max<int>(gameplay->LocalPlayer()->PowerupsUsed(), 0));
  for (std::size_t index = used; index < prices.size(); ++index) {
    sum += prices[index];
    if (sum > gems) break;
    ++count;
  }
  return count;
}

lg::PowerUp PowerUps::GetPowerupActive(const SeatSlot& seat) {
  const SeatWidget* widget = seat.Widget();
  const int choice = widget ? widget->PowerUpChoice() : -1;
  // The range check covers both -1 for no choice and a panel with more toggles than kChoices has
  // entries.
  if (choice < 0 || choice >= static_cast<int>(kChoices.size())) return lg::PowerUp::None;
  return kChoices[static_cast<std::size_t>(choice)];
}

bool PowerUps::_charges() const { return _controller.CurrentGameType() != lg::MatchMode::Local; }

std::int64_t PowerUps::_shownGems() const {
  MatchHost* host = _controller.Host();
  return host ? host->PlayerGems() : 0;
}

// An open panel closes only while nothing is chosen; with a choice made, the tap shakes it instead
// and the choice stays. A closed panel opens only if at least one more power-up can be paid for.
void PowerUps::_OnClickPowerUp(SeatSlot& seat) {
  SeatWidget* widget = seat.Widget();
  if (widget == nullptr) return;
  if (widget->PowerUpPanelOpen()) {
    if (GetPowerupActive(seat) != lg::PowerUp::None) {
      widget->ShakePowerUpChoice();
    } else {
      widget->TogglePowerUpPanel();
    }
    return;
  }
  if (getRemaningToPowerUps() > 0) widget->TogglePowerUpPanel();
}

void PowerUps::_OnClickPowerUpInfo() {
  if (UI::PowerUpInfo* info = _controller.Screen().PowerUpInfo()) info->Show();
}

void PowerUps::_showPrices(SeatSlot& seat, const lg::Player& player) {
  const std::int64_t left = getRemaningToPowerUps();
  const std::string next = std::to_string(getGemsNeededToPowerUp(player.PowerupsUsed()));
  if (SeatWidget* widget = seat.Widget()) widget->ShowPowerUpPrice(next, left);
  if (UI::PowerUpInfo* info = _controller.Screen().PowerUpInfo()) {
    info->SetLeft(left);
    info->SetAmount(next);
  }
}

void PowerUps::ShowAtStartOfPlay() {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (!_charges() || gameplay == nullptr) return;
  const std::shared_ptr<lg::Player>& local = gameplay->LocalPlayer();
  SeatSlot& seat = _controller.Seat(0);
  if (SeatWidget* widget = seat.Widget()) widget->ShowPowerUpButton(true);
  const lg::Player& shown = seat.LinkedPlayer() ? *seat.LinkedPlayer() : *local;
  // Has to come before the dialog is filled below: _showPrices writes the next price into the same
  // amount field, which the first price then replaces.
  _showPrices(seat, shown);
  if (UI::PowerUpInfo* info = _controller.Screen().PowerUpInfo()) {
    // The dialog explains the first price, whatever has been bought.
    info->SetAmount(std::to_string(getGemsNeededToPowerUp(0)));
    info->SetAvatarURL(local->Avatar());
    info->SetPlayerName(local->Nickname());
  }
}

void PowerUps::AfterTapMove(SeatSlot& seat, const lg::Player& aPlayer) {
  if (SeatWidget* widget = seat.Widget(); widget != nullptr && _charges()) widget->ShowPowerUpButton(true);
  RefreshUndoButton(aPlayer);
}

void PowerUps::ClearChoice(SeatSlot& seat) {
  if (SeatWidget* widget = seat.Widget()) widget->ClearPowerUpChoice();
}

// Lowers the shown wallet and records the spending with both analytics services. The wallet part
// needs a host; the records are sent either way. With 3 gems shown and a price of 5, the wallet
// shows 0 while 5 is recorded.
void PowerUps::_charge(std::int64_t gems, std::string_view usedOn) {
  // The shown gems drop at once, never below zero; the account's own balance follows from the match's
  // events on the backend.
  if (MatchHost* host = _controller.Host()) {
    host->setLocalWallet(host->PlayerCoins(), std::max<std::int64_t>(host->PlayerGems() - gems, 0), false, true);
  }
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.Local<platform::analytics::NamedEvents>().Event(
      "vc-used", {{"type", std::string("gems")}, {"used-on", std::string(usedOn)}, {"value", gems}});
  runtime.Local<platform::analytics::DesignEvents>().ResourceEvent(platform::analytics::ResourceFlow::Sink, "Gems",
                                                                   static_cast<double>(gems), usedOn, usedOn);
}

void PowerUps::_onPowerupGranted(lg::Player& aPlayer, int /*aPowerupId*/) {
  if (!_controller.IsConnected()) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr || !_controller.Binding().IsPlayedHere(aPlayer) || !_charges()) return;
  // The engine has counted the grant already.
  _charge(getGemsNeededToPowerUp(aPlayer.PowerupsUsed() - 1), "power-up");
  // Follows the charge, because the number of power-ups still affordable is worked out from the
  // lowered gems.
  _showPrices(*seat, aPlayer);
  ClearChoice(*seat);
}

void PowerUps::_OnClickLocalPlayerUndoRollDice() {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (!_controller.Session().GameStarted() || !_controller.IsConnected()) return;
  std::shared_ptr<lg::Player> current = gameplay->CurrentTurnPlayer();
  if (!current || _controller.Binding()._getUIPlayer(*current) == nullptr) return;
  if (!_controller.Binding().IsPlayedHere(*current)) return;
  // One tap buys one undo: the button goes at once rather than when the engine answers.
  if (SeatWidget* widget = _controller.Binding()._getUIPlayer(*current)->Widget()) widget->ShowUndoButton(false, "");
  // The request goes out through callDelayed, so the match may have changed by the time it runs;
  // the game and the connection are therefore looked up again.
  _controller.callDelayed(
      [this] {
        if (lg::GameplayManager* later = _controller.Gameplay(); later && _controller.IsConnected()) {
          later->actionUndoRoll();
        }
      },
      0);
}

void PowerUps::_onRollUndone(lg::Player& aPlayer, int /*aRollIndex*/) {
  if (!_controller.IsConnected()) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  // Every device shows the changed rolls; the steps after the next check concern only a seat
  // played here.
  _controller.Turns()._updateAvailableDiceRolls(aPlayer);
  if (!_controller.Binding().IsPlayedHere(aPlayer)) return;
  _controller.Turns()._enableLocalPlayerPawnSelection();
  seat->SetDiceInteractable(aPlayer.CanRoll());
  RefreshUndoButton(aPlayer);
  if (!_charges()) return;
  _charge(getGemsNeededToRollUndone(aPlayer.UndoCount() - 1), "undo-roll");
  // The affordable count is the local player's, so another player on this device does not have it
  // written to their seat.
  if (&aPlayer == _controller.Gameplay()->LocalPlayer().get()) _showPrices(*seat, aPlayer);
}

void PowerUps::RefreshUndoButton(const lg::Player& aPlayer) {
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr || seat->Widget() == nullptr) return;
  lg::GameplayManager* gameplay = _controller.Gameplay();
  const std::shared_ptr<lg::Player> current = gameplay ? gameplay->CurrentTurnPlayer() : nullptr;
  // Undo is offered only between rolling and moving: the player holds the turn here, has rolls
  // left to use, may not roll again and is not played automatically.
  const bool choosing = _controller.IsConnected() && current && current->Id() == aPlayer.Id() &&
                        _controller.Binding().IsPlayedHere(aPlayer) && !seat->BotOn() && aPlayer.CanUndoRoll() &&
                        aPlayer.HasRolls() && !aPlayer.CanRoll();
  // A Local match shows a price of 0 and skips the gem test. Elsewhere a price of 10 with 8 gems
  // keeps the button hidden, though its amount is still set.
  const std::int64_t price = _charges() ? getGemsNeededToRollUndone(aPlayer.UndoCount()) : 0;
  const bool affordable = !_charges() || _shownGems() >= price;
  seat->Widget()->ShowUndoButton(choosing && affordable, std::to_string(price));
}

}  // namespace Kestrune::Tumbleyard
