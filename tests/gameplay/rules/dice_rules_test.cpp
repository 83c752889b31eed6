/*
 * Draws from the dice rules thousands of times with a seeded generator and looks at which faces
 * came up and how often. Each test starts from a plain request, changes the fields it is about and
 * samples it again. Sets of faces show what can come up at all, while counts held between wide
 * bounds show the odds.
 */
#include "gameplay/rules/dice_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gameplay/rules/application.h"

namespace gameplay_testing {
namespace {

namespace lg = Kestrune::Ludo::Gameplay;
using lg::DiceRequest;
using lg::DiceRules;

// A plain die shows each face about 500 times in this many draws, so a face missing from the
// result was ruled out and not just unlucky.
constexpr int kDraws = 3000;

// Each call starts a new generator from the seed, so a test gives the same result on every run.
// Indexing the returned map with a face that never came gives 0.
std::map<int, int> Faces(const DiceRequest& request, std::uint32_t seed = 7) {
  Kestrune::ToolBox::Common::Utilities::Random rng(seed);
  std::vector<std::int32_t> scratch;
  std::map<int, int> faces;
  for (int i = 0; i < kDraws; ++i) ++faces[DiceRules::draw(rng, request, scratch)];
  return faces;
}

std::set<int> Seen(const std::map<int, int>& faces) {
  std::set<int> seen;
  for (const auto& [face, count] : faces) seen.insert(face);
  return seen;
}

DiceRequest Plain() {
  DiceRequest request;
  request.killsWith = [](int) { return false; };
  return request;
}

// The Low power-up alone would give 1 to 3, so seeing only 4 to 6 proves that the first undo is
// decided before it.
TEST(DiceRulesTest, TheFirstUndoEarnsAHighRollWhateverThePowerUp) {
  DiceRequest request = Plain();
  request.firstUndo = true;
  request.powerUps = {static_cast<std::int16_t>(lg::PowerUp::Low)};
  EXPECT_EQ(Seen(Faces(request)), (std::set<int>{4, 5, 6}));
}

TEST(DiceRulesTest, APowerUpPicksTheFacesAndSkipsTheMercySixAndTheDamping) {
  const std::vector<std::pair<lg::PowerUp, std::set<int>>> cases = {{lg::PowerUp::Even, {2, 4, 6}},
                                                                    {lg::PowerUp::Odd, {1, 3, 5}},
                                                                    {lg::PowerUp::High, {4, 5, 6}},
                                                                    {lg::PowerUp::Low, {1, 2, 3}}};
  for (const auto& [powerUp, faces] : cases) {
    DiceRequest request = Plain();
    request.powerUps = {static_cast<std::int16_t>(powerUp)};
    // Four tokens in base would otherwise favour a six, which would show at once in the Odd and
    // Low sets.
    request.tokensInBase = 4;
    request.killRatio = 0;
    request.killsWith = [](int) { return true; };
    EXPECT_EQ(Seen(Faces(request)), faces) << static_cast<int>(powerUp);
  }
}

TEST(DiceRulesTest, ThreeInBaseGetASixAlmostHalfTheTimeUntilOneCame) {
  DiceRequest request = Plain();
  request.tokensInBase = 3;
  int sixes = Faces(request)[6];
  // The bounds are 1320 and 1620 sixes, far above the 500 of a plain die; the plain cases below
  // must stay under 660.
  EXPECT_GT(sixes, kDraws * 44 / 100);
  EXPECT_LT(sixes, kDraws * 54 / 100);
  request.sixThisTurn = true;
  sixes = Faces(request)[6];
  EXPECT_LT(sixes, kDraws * 22 / 100) << "with a six among the rolls the die is plain";
  request.sixThisTurn = false;
  request.tokensInBase = 2;
  EXPECT_LT(Faces(request)[6], kDraws * 22 / 100);
}

TEST(DiceRulesTest, KillingRollsAreRedrawnByTheRatio) {
  DiceRequest request = Plain();
  request.killsWith = [](int face) { return face == 3 || face == 5; };
  request.killRatio = 0;
  std::set<int> damped = Seen(Faces(request));
  // Only 3 and 5 take a token, so four harmless faces are left for the redraw to reach.
  EXPECT_EQ(damped.count(3) + damped.count(5), 0U) << "with a ratio of 0 a face that takes nothing comes up";
  request.killRatio = 100;
  std::set<int> kept = Seen(Faces(request));
  EXPECT_EQ(kept.count(3) + kept.count(5), 2U) << "with a ratio of 100 nothing is redrawn";
  request.killRatio = 0;
  request.killsWith = [](int) { return true; };
  // The redraw has to give up in the end, and it must do so without favouring a face, so all six
  // still appear.
  EXPECT_EQ(Seen(Faces(request)).size(), 6U) << "when every face takes, the sixth face tried stands";
}

}  // namespace
}  // namespace gameplay_testing
