/*
 * Checks how the reply to a spin is parsed into the id of the cell to stop on and an optional
 * bonus. A reward that cannot be used still parses and leads to the bad luck cell "0", while text
 * that is no JSON object gives no result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/spin/orvanta_data.h"

namespace {

TEST(OrvantaData, ASpinReplyNamesTheCellTheReelStopsOn) {
  struct Case {
    const char* reply;
    const char* slot;
  };
  // Coins need a whole number, which becomes the id as text, and a booster passes its string
  // amount through. Types are matched by exact case, and gems are not among those that name a
  // cell.
  const std::vector<Case> cases = {
      {R"({"reward": {"type": "coins", "amount": 500}})", "500"},
      {R"({"reward": {"type": "xp-booster", "amount": "spin_xpboost_1h"}})", "spin_xpboost_1h"},
      {R"({"reward": {"type": "gems", "amount": 10}})", "0"},
      {R"({"reward": {"type": "none", "amount": 0}})", "0"},
      {R"({"reward": {"type": "", "amount": 500}})", "0"},
      {R"({"reward": {"type": "Coins", "amount": 500}})", "0"},
      {R"({"reward": {"type": "coins", "amount": "lots"}})", "0"},
      {R"({"reward": {"type": "coins", "amount": 1.5}})", "0"},
      {R"({"reward": {"type": "coins"}})", "0"},
      {R"({"reward": "coins"})", "0"},
      {R"({})", "0"},
  };
  for (const auto& test : cases) {
    const auto data = app::OrvantaData::Parse(test.reply);
    ASSERT_TRUE(data.has_value()) << test.reply;
    EXPECT_EQ(data->SlotID(), test.slot) << test.reply;
  }
}

TEST(OrvantaData, AReplyThatIsNoJSONObjectIsRefused) {
  // Valid JSON is not enough: arrays, numbers and strings are refused along with broken text.
  for (const char* reply : {"", "spin", "[1, 2]", "500", R"("reward")", R"({"reward": )"}) {
    EXPECT_FALSE(app::OrvantaData::Parse(reply).has_value()) << reply;
  }
}

TEST(OrvantaData, TheBonusIsReadWhenItIsAWholeNumber) {
  EXPECT_EQ(app::OrvantaData::Parse(R"({"bonus": {"fb": 2500}})")->Bonus->FacebookBonus, 2500);
  // A number in quotes is not converted and counts as zero, though the bonus itself is still
  // present.
  EXPECT_EQ(app::OrvantaData::Parse(R"({"bonus": {"fb": "2500"}})")->Bonus->FacebookBonus, 0);
  EXPECT_EQ(app::OrvantaData::Parse(R"({"bonus": {}})")->Bonus->FacebookBonus, 0);
  EXPECT_FALSE(app::OrvantaData::Parse(R"({"reward": {"type": "coins", "amount": 5}})")->Bonus.has_value());
}

}  // namespace
