/*
 * These tests cover the small helpers: random numbers and strings, time, unicode escapes, the
 * installed app check, and the list, enum, colour and search extensions. Random results are
 * checked by range and by the characters they may contain, not by exact value. Time comes from the
 * device's clock, and the delayed app launch happens only as the device runs frames.
 */
#include <limits>
#include <set>

#include "toolbox/support/toolbox_device.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/enumerable_extensions.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/strings_extensions.h"

namespace {

using Kestrune::ToolBox::Common::Extensions::Color32;
using Kestrune::ToolBox::Common::Extensions::EnumerableExtensions;
using Kestrune::ToolBox::Common::Extensions::StringComparison;
using Kestrune::ToolBox::Common::Extensions::StringsExtensions;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::InstalledApps;

enum class Suit { Hearts, Spades };

}  // namespace

// A specialisation has to stand in a namespace that encloses engine, so the unnamed namespace is
// closed around it and opened again afterwards.
template <>
struct engine::EnumNames<Suit> {
  // Listed in the order of the enumerators, since a name's position stands for its value: "Spades"
  // is at index 1, as Suit::Spades is 1.
  static constexpr std::array<std::string_view, 2> names = {"Hearts", "Spades"};
};

namespace {

class HelpersTest : public toolbox_testing::ToolboxTest {};

TEST_F(HelpersTest, IntegerRangeIncludesBothEnds) {
  std::set<int> seen;
  // Six hundred draws make it practically impossible to miss one of six values by chance: for a
  // given value the odds are (5/6)^600.
  for (int i = 0; i < 600; ++i) seen.insert(Helpers::Range(Helpers::getRNG(), 1, 6));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Helpers::Range(Helpers::getRNG(), 5, 5), 5);
  constexpr int kLargest = std::numeric_limits<int>::max();
  // With the largest int as upper end, turning the inclusive range into a half-open one by adding
  // 1 would overflow.
  EXPECT_EQ(Helpers::Range(Helpers::getRNG(), kLargest, kLargest), kLargest);
  EXPECT_GE(Helpers::Range(Helpers::getRNG(), kLargest - 1, kLargest), kLargest - 1);
  for (int i = 0; i < 100; ++i) {
    float value = Helpers::Range(Helpers::getRNG(), 2.0f, 3.0f);
    EXPECT_TRUE(value >= 2.0f && value <= 3.0f);
    auto whole = Helpers::Range(Helpers::getRNG(), std::int64_t{10}, std::int64_t{12});
    EXPECT_TRUE(whole >= 10 && whole <= 12);
    constexpr auto kLow = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int64_t>::max();
    // The full range holds 2^64 values, a count that no longer fits in 64 bits, so the width
    // cannot simply be computed as high - low + 1.
    auto wide = Helpers::Range(Helpers::getRNG(), kLow, kHigh);
    EXPECT_TRUE(wide >= kLow && wide <= kHigh);
    EXPECT_EQ(Helpers::Range(Helpers::getRNG(), kHigh, kHigh), kHigh);
  }
}

TEST_F(HelpersTest, RandomStringsDrawFromTheirPools) {
  std::string digits = Helpers::getNumericString(5);
  EXPECT_EQ(digits.size(), 5U);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  std::string text = Helpers::getRandomString(40);
  EXPECT_EQ(text.find_first_not_of(Helpers::RandomStringPool), std::string::npos);
}

TEST_F(HelpersTest, UnixTimeFollowsTheDeviceClock) {
  EXPECT_EQ(Helpers::getUnixEpochTimestamp(), 1'767'225'600);
  device.clock().Advance(1.999);
  // Seconds are cut off, not rounded: 1.999 s later the count is up by one, while the millisecond
  // form keeps the 999.
  EXPECT_EQ(Helpers::getUnixEpochTimestamp(), 1'767'225'601);
  EXPECT_EQ(Helpers::getUnixEpochTimestampMS(), 1'767'225'601'999);
}

TEST_F(HelpersTest, DecodeUnicodeEscapes) {
  EXPECT_EQ(Helpers::decodeUnicode(R"(caf\u00e9 \u00C9 \ud83d\ude00 \u12 \uD800x)"), "café É 😀 \\u12 \xEF\xBF\xBDx");
}

TEST_F(HelpersTest, AppCheckAnswersFromTheDeviceAndLaunchesAfterAtLeastATenth) {
  EXPECT_FALSE(Helpers::isAppInstalled("", true, 0));
  EXPECT_FALSE(Helpers::isAppInstalled("com.example.absent", true, 0));
  int launches = 0;
  device.runtime().Local<InstalledApps>().launchers["com.example.chess"] = [&launches] { ++launches; };
  // The manager is set up and given its first frame here, so that the delay is counted from the
  // check and not held up by the start.
  Kestrune::ToolBox::Common::Utilities::Timer::TimerManager::Instance();
  device.Step(0);
  EXPECT_TRUE(Helpers::isAppInstalled("com.example.chess", true, 0));
  // A delay of 0 was asked for, but after 0.08 s nothing has launched yet, as the delay is raised
  // to at least 0.1 s. After 0.18 s in all the launcher has run once.
  device.Run(0.08, 0.02);
  EXPECT_EQ(launches, 0);
  device.Run(0.1, 0.02);
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(CountLines("HELPERS: isAppInstalled: com.example.chess: Found!"), 1);
  EXPECT_EQ(CountLines("HELPERS: isAppInstalled: com.example.absent: Not found!"), 1);
}

TEST_F(HelpersTest, ListExtensions) {
  std::vector<int> list{1, 2};
  EXPECT_EQ(EnumerableExtensions::ToStringFull(list), "{ 1, 2 }");
  EXPECT_EQ(EnumerableExtensions::ToStringFull(std::vector<int>{}), "{  }");
  std::map<std::string, std::string> map{{"a", "xy"}};
  // A string counts as a list of characters when nested in a container, so "xy" prints as { x, y
  // }.
  EXPECT_EQ(EnumerableExtensions::ToStringFull(map), "{ <a,{ x, y }> }");
  // Pop takes from the front; on an empty list it returns the type's default value instead of
  // failing.
  EXPECT_EQ(EnumerableExtensions::Pop(list), 1);
  std::vector<int> empty;
  EXPECT_EQ(EnumerableExtensions::Pop(empty), 0);
  EXPECT_TRUE(EnumerableExtensions::Empty(empty));
  std::vector<int> swapped{1, 2, 3};
  EnumerableExtensions::Swap(swapped, 0, 2);
  EXPECT_EQ(swapped, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(EnumerableExtensions::PickRandom(std::vector<int>{7}), 7);
}

TEST(StringsExtensionsTest, EnumsColoursAndSearch) {
  EXPECT_EQ(StringsExtensions::ToEnum("spades", Suit::Hearts), Suit::Spades);
  // Text may also be the number of a value. Empty text, an unknown name or a number without an
  // enumerator gives the default passed in.
  EXPECT_EQ(StringsExtensions::ToEnum("1", Suit::Hearts), Suit::Spades);
  EXPECT_EQ(StringsExtensions::ToEnum("", Suit::Spades), Suit::Spades);
  EXPECT_EQ(StringsExtensions::ToEnum("clubs", Suit::Spades), Suit::Spades);
  EXPECT_EQ(StringsExtensions::ToEnum("7", Suit::Spades), Suit::Spades);
  EXPECT_EQ(StringsExtensions::ToColor("#FF8000"), (Color32{255, 128, 0, 255}));
  // Eight digits are read as red, green, blue and alpha, so 0x40 at the end is alpha 64; with six
  // digits alpha is 255.
  EXPECT_EQ(StringsExtensions::ToColor("0x10203040"), (Color32{16, 32, 48, 64}));
  EXPECT_TRUE(StringsExtensions::Contains("Alice Smith", "smith", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(StringsExtensions::Contains("Alice Smith", "smith", StringComparison::Ordinal));
}

}  // namespace
