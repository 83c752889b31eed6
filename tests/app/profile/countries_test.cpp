/*
 * Checks the country table, both as shipped and from small JSON texts: names and flags are found
 * whatever the case of the code, and malformed input is turned away.
 */
#include <gtest/gtest.h>

#include "app/profile/countries.h"
#include "support/test_device.h"

namespace {

TEST(Countries, ShippedTableHasTheCountriesAccountsAndBotsReport) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  app::Countries countries;
  ASSERT_TRUE(countries.LoadCountryData());
  for (const char* code : {"us", "de", "in", "ae", "sa", "kw"}) EXPECT_TRUE(countries.Knows(code)) << code;
  EXPECT_EQ(countries.CountryName("DE"), "Germany");
}

TEST(Countries, FlagsAreRegionalIndicatorsAndUnknownCodesStayReadable) {
  app::Countries countries;
  ASSERT_TRUE(countries.LoadFromJson(R"({"DE": "Germany", "us": "United States"})"));
  // Each letter becomes its regional indicator symbol: D is U+1F1E9 and E is U+1F1EA, and the pair
  // is drawn as one flag.
  EXPECT_EQ(countries.getCountryFlagFromCode("de"), "\U0001F1E9\U0001F1EA");
  EXPECT_EQ(countries.getCountryFlagFromCode("US"), "\U0001F1FA\U0001F1F8");
  for (const char* code : {"xx", "", "d", "deu", "1a"}) {
    EXPECT_EQ(countries.getCountryFlagFromCode(code), app::Countries::kNeutralFlag) << code;
  }
  EXPECT_EQ(countries.CountryName("xx"), "XX");
}

TEST(Countries, KeepsTheResourceOrderAndRefusesWhatIsNoTable) {
  app::Countries countries;
  // The entry whose value is a number is skipped without failing the load, leaving two. Having zw
  // before ad shows that nothing is sorted.
  ASSERT_TRUE(countries.LoadFromJson(R"({"zw": "Zimbabwe", "ad": "Andorra", "bad": 3})"));
  ASSERT_EQ(countries.Count(), 2U);
  EXPECT_EQ(countries.CountryData()[0].first, "zw");
  // A refused text also empties the table loaded before.
  EXPECT_FALSE(countries.LoadFromJson("[1, 2]"));
  EXPECT_EQ(countries.Count(), 0U);
}

}  // namespace
