#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "match/controller/seat_widget.h"
#include "match/screens/player_ui.h"

namespace Kestrune::Tumbleyard {

// A seat of the match screen as the match controller drives it: what the seat's state says is shown
// on the seat widget of the screen. A widget that is gone by then is left alone.
class PlayerUISeat final : public SeatWidget {
 public:
  explicit PlayerUISeat(UI::PlayerUI& seat) : _seat(&seat) {}

  void SetShown(bool shown) override;
  void SetSearching(bool searching) override;
  void SetInvite(bool invite) override;
  void SetName(const std::string& name) override;
  void SetAvatarURL(const std::string& url) override;
  void SetHomeLock(bool locked) override;
  void SetBotOn(bool on) override;
  void SetDiceInteractable(bool interactable) override;
  void StartTurnRing(float duration, bool showArrow, bool resetDiceToZero) override;
  void StopTurnRing() override;
  void RollDice() override;
  void ShowDice(int value) override;
  void ShowAvailableRolls(const std::vector<int>& rolls) override;

 private:
  engine::Handle<UI::PlayerUI> _seat;
};

}  // namespace Kestrune::Tumbleyard
