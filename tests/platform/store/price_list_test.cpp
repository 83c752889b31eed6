/*
 * Parses price lists from JSON text and checks the prices and titles read from them, and that
 * malformed lists yield no list at all.
 */
#include "platform/store/price_list.h"

#include <gtest/gtest.h>

namespace {

using platform::store::PriceList;

TEST(PriceList, PricesCarryTheListingsNameWhereItHasOne) {
  const auto list = PriceList::Parse(
      R"({"currency":"EUR","symbol":"€","prices":{"coins_5000":99,"gems_50":1999},"titles":{"coins_5000":"5,000 Coins"}})");
  ASSERT_TRUE(list);
  const auto coins = list->PriceOf("coins_5000");
  ASSERT_TRUE(coins);
  // Prices are whole hundredths of the currency: 99 becomes €0.99 and 1999 becomes €19.99. A
  // product without a title gets an empty one, while an unknown product gets no price.
  EXPECT_EQ(coins->localizedPriceString, "€0.99");
  EXPECT_EQ(coins->localizedTitle, "5,000 Coins");
  const auto gems = list->PriceOf("gems_50");
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->localizedPriceString, "€19.99");
  EXPECT_EQ(gems->localizedTitle, "");
  EXPECT_FALSE(list->PriceOf("nothing"));
}

TEST(PriceList, MalformedListsAreRefused) {
  // In order: a negative price, a fractional price, no symbol, titles that are not an object, a
  // title that is not a string, and text that is not JSON.
  for (const char* text : {
           R"({"currency":"EUR","symbol":"€","prices":{"a":-1}})",
           R"({"currency":"EUR","symbol":"€","prices":{"a":1.5}})",
           R"({"currency":"EUR","prices":{"a":1}})",
           R"({"currency":"EUR","symbol":"€","prices":{"a":1},"titles":["a"]})",
           R"({"currency":"EUR","symbol":"€","prices":{"a":1},"titles":{"a":7}})",
           "not json",
       }) {
    EXPECT_FALSE(PriceList::Parse(text)) << text;
  }
}

}  // namespace
