/*
 * Draws one die value by the first rule that applies: the undo bonus, then the first power-up,
 * then an ordinary roll. Only the ordinary roll goes through the mercy six and then _dampKill. The
 * caller's aRollsAvailable is written on the power-up path alone.
 */
#include "gameplay/rules/dice_rules.h"

#include <algorithm>

#include "gameplay/rules/application.h"
#include "gameplay/rules/constants.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Random;

std::vector<std::int32_t> DiceRules::facesOf(std::int16_t aPowerUp) {
  switch (static_cast<PowerUp>(aPowerUp)) {
    case PowerUp::Even:
      return {2, 4, 6};
    case PowerUp::Odd:
      return {1, 3, 5};
    case PowerUp::High:
      return {4, 5, 6};
    case PowerUp::Low:
      return {1, 2, 3};
    case PowerUp::None:
      break;
  }
  return {};
}

int DiceRules::_dampKill(Random& aRng, const DiceRequest& aRequest, int aRoll) {
  float keep = 100.0F - aRequest.killRatio;
  // A killRatio of 30 makes keep 70, so draws of 71 to 100 leave the roll as it is. At 100 the
  // first test always holds and killsWith is not called; at 30 it must be set.
  if (static_cast<float>(Helpers::Range(aRng, 1, 100)) > keep || !aRequest.killsWith(aRoll)) return aRoll;
  std::vector<int> tried{aRoll};
  int drawn = aRoll;
  // Terminates even if all six faces kill: the sixth distinct face drawn is then returned.
  while (tried.size() < 6) {
    drawn = Helpers::Range(aRng, 1, 6);
    if (std::find(tried.begin(), tried.end(), drawn) != tried.end()) continue;
    if (!aRequest.killsWith(drawn)) break;
    tried.push_back(drawn);
  }
  return drawn;
}

int DiceRules::draw(Random& aRng, const DiceRequest& aRequest, std::vector<std::int32_t>& aRollsAvailable) {
  if (aRequest.firstUndo) return Helpers::Range(aRng, 4, 6);
  if (!aRequest.powerUps.empty()) {
    aRollsAvailable = facesOf(aRequest.powerUps.front());
    if (aRollsAvailable.empty()) aRollsAvailable = {1, 2, 3, 4, 5, 6};
    int last = static_cast<int>(aRollsAvailable.size()) - 1;
    return aRollsAvailable[static_cast<std::size_t>(Helpers::Range(aRng, 0, last))];
  }
  int roll = Helpers::Range(aRng, 1, 6);
  if (aRequest.tokensInBase >= 3 && !aRequest.sixThisTurn) {
    roll = Helpers::Range(aRng, 1, 100) < 50 ? Constants::DiceRollExit : Helpers::Range(aRng, 1, 5);
  }
  return _dampKill(aRng, aRequest, roll);
}

}  // namespace Kestrune::Ludo::Gameplay
