#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "toolbox/util/helpers.h"

namespace Kestrune::Ludo::Gameplay {

// What the die of one roll depends on.
struct DiceRequest {
  bool firstUndo = false;              // the seat's first undo earns a roll from 4 to 6
  std::vector<std::int16_t> powerUps;  // only the first counts
  int tokensInBase = 0;
  bool sixThisTurn = false;
  float killRatio = 100;               // percent of killing rolls that are kept
  std::function<bool(int)> killsWith;  // whether a face would take a token of another seat
};

// The die: the undo bonus, the power-ups, the mercy six for a seat stuck in base, and the damping of
// rolls that would take a token.
struct DiceRules {
  // The faces a power-up allows; none for an unknown one.
  static std::vector<std::int32_t> facesOf(std::int16_t aPowerUp);
  static int draw(ToolBox::Common::Utilities::Random& aRng, const DiceRequest& aRequest,
                  std::vector<std::int32_t>& aRollsAvailable);

 private:
  static int _dampKill(ToolBox::Common::Utilities::Random& aRng, const DiceRequest& aRequest, int aRoll);
};

}  // namespace Kestrune::Ludo::Gameplay
