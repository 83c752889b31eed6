/*
 * Holds the state of one seat and passes changes on to its widget when there is one. State that
 * the game reads back, such as the home lock or the turn arrow, is stored before the widget is
 * told, so it is right without a screen as well. Name, avatar, searching, medal and dice go to the
 * widget only and leave no trace in the slot. Attach has to run first, since pawns and widget are
 * empty until then.
 */
#include "match/controller/seat_slot.h"

#include "gameplay/rules/move_rules.h"

namespace Kestrune::Tumbleyard {

void SeatSlot::Attach(const std::array<UI::LudoPawnController*, kPawnCount>& pawns, int pawnColorIndex,
                      SeatWidget* widget, engine::Component* seat) {
  _pawnColorIndex = pawnColorIndex;
  for (std::size_t i = 0; i < pawns.size(); ++i) {
    _pawns[i] = pawns[i];
    // With no seat component the pawns keep the owner they had. The widget below is kept as a bare
    // pointer and must outlive its use here.
    if (pawns[i] != nullptr && seat != nullptr) pawns[i]->SetPlayerUI(seat);
  }
  _widget = widget;
}

UI::LudoPawnController* SeatSlot::Pawn(int index) const {
  // Out-of-range indexes are allowed and give nullptr; _onMoveToken relies on this when it passes
  // -1 for a missing joint partner.
  if (index < 0 || index >= kPawnCount) return nullptr;
  return _pawns[static_cast<std::size_t>(index)].Get();
}

std::vector<UI::LudoPawnController*> SeatSlot::Pawns() const {
  std::vector<UI::LudoPawnController*> pawns;
  for (const auto& pawn : _pawns) {
    // Missing pawns are skipped, so a place in this list need not equal the token number; use the
    // pawn's own Index for that.
    if (pawn.Get() != nullptr) pawns.push_back(pawn.Get());
  }
  return pawns;
}

UI::LudoPawnController* SeatSlot::PawnFor(const lg::Player& player, int token) const {
  lg::JointToken joint = lg::MoveRules::getJointTokenFor(player, token);
  // If tokens 1 and 3 form a joint whose First is 1, asking for token 3 gives pawn 1.
  return Pawn(joint.isValid() ? joint.First : token);
}

void SeatSlot::Show() {
  _shown = true;
  if (_widget) _widget->SetShown(true);
}

void SeatSlot::Hide() {
  _shown = false;
  // Hiding drops the invite as well, and Show does not bring it back.
  _invite = false;
  if (_widget) _widget->SetShown(false);
}

void SeatSlot::SetSearching(bool searching) {
  if (_widget) _widget->SetSearching(searching);
}

void SeatSlot::SetInvite(bool invite) {
  _invite = invite;
  if (_widget) _widget->SetInvite(invite);
}

void SeatSlot::SetName(const std::string& name) {
  if (_widget) _widget->SetName(name);
}

void SeatSlot::SetAvatarURL(const std::string& url) {
  if (_widget) _widget->SetAvatarURL(url);
}

void SeatSlot::SetHomeLock(bool locked) {
  _homeLock = locked;
  if (_widget) _widget->SetHomeLock(locked);
}

void SeatSlot::SetBotOn(bool on) {
  _botOn = on;
  if (_widget) _widget->SetBotOn(on);
}

void SeatSlot::SetDiceInteractable(bool interactable) {
  _diceInteractable = interactable;
  if (_widget) _widget->SetDiceInteractable(interactable);
}

void SeatSlot::SetMedal(std::shared_ptr<const engine::figure::FigureData> medal) {
  if (_widget) _widget->SetMedal(std::move(medal));
}

void SeatSlot::startTurnAnimation(float duration, bool showArrow, bool vibrate, bool resetDiceToZero) {
  _ringing = true;
  // Ring and arrow are kept apart, as a ring can run without the arrow.
  _turnArrow = showArrow;
  if (_widget) _widget->StartTurnRing(duration, showArrow, vibrate, resetDiceToZero);
}

void SeatSlot::stopTurnAnimation() {
  _ringing = false;
  _turnArrow = false;
  if (_widget) _widget->StopTurnRing();
}

void SeatSlot::rollDice() {
  if (_widget) _widget->RollDice();
}

void SeatSlot::ShowDice(int value) {
  if (_widget) _widget->ShowDice(value);
}

void SeatSlot::ShowAvailableRolls(const std::vector<int>& rolls) {
  if (_widget) _widget->ShowAvailableRolls(rolls);
}

}  // namespace Kestrune::Tumbleyard
