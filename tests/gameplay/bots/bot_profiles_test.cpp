/*
 * Checks where computer players get their names and pictures: parsed from text, handed out from
 * the shipped list, or made up once that list is used up. The profiles are static state of
 * BotProfiles, so the test of the shipped list loads it anew before it counts.
 */
#include "gameplay/bots/bot_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gameplay/support/rules_fixture.h"

namespace gameplay_testing {
namespace {

using lg::BotProfiles;

class BotProfilesTest : public RulesFixture {};

// A made-up name is the prefix and five digits, such as "Bot01234". The length is compared first,
// so the digit check never starts beyond the end of a shorter name.
bool IsMadeUp(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + 5 && name.rfind(prefix, 0) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(BotProfilesTest, ReadsLinesUpToTheFirstShortOne) {
  auto profiles = BotProfiles::parseProfiles("u1,Ann,a.png\nu2,Bob,  b.png\r\nu3,Cy,c.png,extra\n");
  ASSERT_EQ(profiles.size(), 3U);
  EXPECT_EQ(profiles[1].Name, "Bob");
  EXPECT_EQ(profiles[1].Avatar, "b.png") << "spaces and the carriage return go";
  EXPECT_EQ(profiles[2].Avatar, "c.png");
  // The blank line ends the reading, so Bob after it is not taken.
  EXPECT_EQ(BotProfiles::parseProfiles("u1,Ann,a.png\n\nu2,Bob,b.png").size(), 1U);
}

TEST_F(BotProfilesTest, TheShippedProfilesAreHandedOutOnceThenMadeUp) {
  BotProfiles::initializeProfiles();
  // The count is taken before any profile is handed out. As many distinct names must then come
  // back, so the shipped list may not hold a name twice.
  std::size_t shipped = BotProfiles::loadedProfiles().size();
  ASSERT_GE(shipped, 12U) << "enough for three computer seats in four Online matches";
  std::set<std::string> names;
  for (std::size_t i = 0; i < shipped; ++i) names.insert(BotProfiles::getRandomProfile().Name);
  EXPECT_EQ(names.size(), shipped);
  EXPECT_TRUE(IsMadeUp(BotProfiles::getRandomProfile().Name, "Player"));
}

TEST_F(BotProfilesTest, MadeUpNamesAndAvatars) {
  EXPECT_TRUE(IsMadeUp(BotProfiles::getRandomNickname("Bot"), "Bot"));
  std::set<std::string> pictures;
  // If ten pictures are drawn evenly, 400 draws practically never miss one. The numbering includes
  // 10 and leaves out 00.
  for (int i = 0; i < 400; ++i) pictures.insert(BotProfiles::getRandomAvatar());
  EXPECT_EQ(pictures.size(), 10U);
  EXPECT_EQ(pictures.count("https://content.tumbleyard.test/content/ludo/avatars/10.png"), 1U);
  EXPECT_EQ(pictures.count("https://content.tumbleyard.test/content/ludo/avatars/00.png"), 0U);
}

}  // namespace
}  // namespace gameplay_testing
