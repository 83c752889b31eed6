#pragma once

#include <string>
#include <vector>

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
  virtual void SetDiceInteractable(bool interactable) = 0;
  virtual void StartTurnRing(float duration, bool showArrow, bool resetDiceToZero) = 0;
  virtual void StopTurnRing() = 0;
  virtual void RollDice() = 0;
  virtual void ShowDice(int value) = 0;
  virtual void ShowAvailableRolls(const std::vector<int>& rolls) = 0;
};

}  // namespace Kestrune::Tumbleyard
