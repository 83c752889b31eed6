#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/figure/figure_data.h"

namespace Kestrune::Tumbleyard {

// How a seat looks on the match screen: the seat widget shows what the match controller decides.
// A seat without a widget (a device without a screen) keeps its state all the same.
class SeatWidget {
 public:
  virtual ~SeatWidget() = default;
  virtual void SetShown(bool shown) = 0;
  virtual void SetSearching(bool searching) = 0;
  virtual void SetInvite(bool invite) = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetAvatarURL(const std::string& url) = 0;
  virtual void SetHomeLock(bool locked) = 0;
  virtual void SetBotOn(bool on) = 0;
  // No medal hides it.
  virtual void SetMedal(std::shared_ptr<const engine::figure::FigureData> /*medal*/) {}
  virtual void SetDiceInteractable(bool interactable) = 0;
  // A vibrating ring buzzes the phone and sounds its alarm when little time is left.
  virtual void StartTurnRing(float duration, bool showArrow, bool vibrate, bool resetDiceToZero) = 0;
  virtual void StopTurnRing() = 0;
  virtual void RollDice() = 0;
  virtual void ShowDice(int value) = 0;
  virtual void ShowAvailableRolls(const std::vector<int>& rolls) = 0;

  // The purchases of a seat played here. A seat without them on screen has no choice to offer.
  virtual void ShowPowerUpButton(bool /*visible*/) {}
  virtual void ShowPowerUpPrice(const std::string& /*amount*/, std::int64_t /*left*/) {}
  virtual void ShowUndoButton(bool /*visible*/, const std::string& /*amount*/) {}
  // The position of the first power-up switched on in the panel, or -1 for none.
  virtual int PowerUpChoice() const { return -1; }
  virtual bool PowerUpPanelOpen() const { return false; }
  virtual void TogglePowerUpPanel() {}
  virtual void ShakePowerUpChoice() {}
  // Every choice off and an open panel closed.
  virtual void ClearPowerUpChoice() {}

  // The burst of experience that a ranking brings the seat's player.
  virtual void PlayXPAnimation() {}

  // The chat bubbles at the seat.
  virtual void ShowChatText(const std::string& /*text*/) {}
  virtual void ShowEmoticon(std::shared_ptr<const engine::figure::FigureData> /*emoticon*/) {}
};

}  // namespace Kestrune::Tumbleyard
