/*
 * Passes the match controller's seat calls on to the seat widget on the screen, looking the widget
 * up through a handle at each call. No state is kept besides that handle, so a call made after the
 * widget is gone is dropped and not replayed later. The two queries then answer as if nothing were
 * chosen and the panel were closed.
 */
#include "match/controller/player_ui_seat.h"

namespace Kestrune::Tumbleyard {

// Show is called only on a hidden seat, so repeating SetShown(true) does not run it again; Hide is
// passed on each time.
void PlayerUISeat::SetShown(bool shown) {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return;
  if (!shown) {
    seat->Hide();
  } else if (!seat->IsShown()) {
    seat->Show(false, false);
  }
}

void PlayerUISeat::SetSearching(bool searching) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetShowSearching(searching);
}

void PlayerUISeat::SetInvite(bool invite) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetShowInvite(invite);
}

void PlayerUISeat::SetName(const std::string& name) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetName(name);
}

void PlayerUISeat::SetAvatarURL(const std::string& url) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetAvatarURL(url);
}

void PlayerUISeat::SetHomeLock(bool locked) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetHomeLock(locked);
}

void PlayerUISeat::SetBotOn(bool on) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetBotOn(on);
}

void PlayerUISeat::SetDiceInteractable(bool interactable) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetDiceInteractable(interactable);
}

void PlayerUISeat::StartTurnRing(float duration, bool showArrow, bool vibrate, bool resetDiceToZero) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->startTurnAnimation(duration, showArrow, vibrate, resetDiceToZero, true);
}

void PlayerUISeat::StopTurnRing() {
  if (UI::PlayerUI* seat = _seat.Get()) seat->stopTurnAnimation(true);
}

void PlayerUISeat::RollDice() {
  if (UI::PlayerUI* seat = _seat.Get()) seat->rollDice(false);
}

void PlayerUISeat::ShowDice(int value) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetDice(value);
}

// Replaces the whole row of dice: without the clearing, rolls from the previous call would stay
// beside the new ones. An empty list leaves the row empty, and equal rolls each get their own die.
void PlayerUISeat::ShowAvailableRolls(const std::vector<int>& rolls) {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return;
  seat->ClearAvailableRollDice();
  for (int roll : rolls) seat->AddAvailableRollDice(roll);
}

void PlayerUISeat::ShowPowerUpButton(bool visible) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetPowerUpButtonVisible(visible);
}

void PlayerUISeat::ShowPowerUpPrice(const std::string& amount, std::int64_t left) {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return;
  seat->SetPowerUpButtonAmount(amount);
  seat->SetPowerUpButtonLeft(left);
}

void PlayerUISeat::ShowUndoButton(bool visible, const std::string& amount) {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return;
  // The price is written before the button's visibility changes, so it does not appear with an old
  // amount.
  seat->SetReplayButtonAmount(amount);
  seat->SetReplayButtonVisible(visible);
}

// Gives the position of the first toggle that is on, or -1 when none is.
// PowerUps::GetPowerupActive uses this number as an index, so the order of the toggles carries
// meaning.
int PlayerUISeat::PowerUpChoice() const {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return -1;
  std::vector<engine::ui::Toggle*> toggles = seat->PowerUpToggles();
  for (std::size_t index = 0; index < toggles.size(); ++index) {
    if (toggles[index]->IsOn()) return static_cast<int>(index);
  }
  return -1;
}

bool PlayerUISeat::PowerUpPanelOpen() const {
  UI::PlayerUI* seat = _seat.Get();
  return seat != nullptr && seat->PowerUpUIShown();
}

void PlayerUISeat::TogglePowerUpPanel() {
  if (UI::PlayerUI* seat = _seat.Get()) seat->TogglePowerUpUI();
}

void PlayerUISeat::ShakePowerUpChoice() {
  if (UI::PlayerUI* seat = _seat.Get()) seat->PowerUpToggleShakeEffect();
}

void PlayerUISeat::ClearPowerUpChoice() {
  UI::PlayerUI* seat = _seat.Get();
  if (seat == nullptr) return;
  // The selection is reset first, then the panel closed. The widget offers only a toggle, so the
  // check is needed: on a closed panel the same call would open it.
  seat->ResetPowerUpSelection();
  if (seat->PowerUpUIShown()) seat->TogglePowerUpUI();
}

void PlayerUISeat::SetMedal(std::shared_ptr<const engine::figure::FigureData> medal) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->SetMedal(std::move(medal));
}

void PlayerUISeat::PlayXPAnimation() {
  if (UI::PlayerUI* seat = _seat.Get()) seat->PlayXPAnimation(true);
}

void PlayerUISeat::ShowChatText(const std::string& text) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->ShowChatText(text);
}

void PlayerUISeat::ShowEmoticon(std::shared_ptr<const engine::figure::FigureData> emoticon) {
  if (UI::PlayerUI* seat = _seat.Get()) seat->ShowAnimatedEmoji(std::move(emoticon));
}

}  // namespace Kestrune::Tumbleyard
