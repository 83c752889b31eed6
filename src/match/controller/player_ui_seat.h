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
  void StartTurnRing(float duration, bool showArrow, bool vibrate, bool resetDiceToZero) override;
  void StopTurnRing() override;
  void RollDice() override;
  void ShowDice(int value) override;
  void ShowAvailableRolls(const std::vector<int>& rolls) override;
  void ShowPowerUpButton(bool visible) override;
  void ShowPowerUpPrice(const std::string& amount, std::int64_t left) override;
  void ShowUndoButton(bool visible, const std::string& amount) override;
  int PowerUpChoice() const override;
  bool PowerUpPanelOpen() const override;
  void TogglePowerUpPanel() override;
  void ShakePowerUpChoice() override;
  void ClearPowerUpChoice() override;
  void PlayXPAnimation() override;
  void SetMedal(std::shared_ptr<const engine::figure::FigureData> medal) override;
  void ShowChatText(const std::string& text) override;
  void ShowEmoticon(std::shared_ptr<const engine::figure::FigureData> emoticon) override;

 private:
  engine::Handle<UI::PlayerUI> _seat;
};

}  // namespace Kestrune::Tumbleyard
