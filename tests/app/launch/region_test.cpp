/*
 * Checks that a country code finds its region in a small map, and that "eu" is the answer when
 * nothing matches.
 */
#include <gtest/gtest.h>

#include "app/launch/region.h"

namespace {

TEST(Region, FirstRegionListingTheCountryWins) {
  const Kestrune::Tumbleyard::GameConfig::RegionMap regions{
      {"asia", {"sg", "in"}}, {"in", {"in"}}, {"us", {"US", "ca"}}};
  // "in" stands under both "asia" and "in", so the earlier entry decides.
  EXPECT_EQ(app::RegionForCountry("IN", regions), "asia");
  EXPECT_EQ(app::RegionForCountry("ca", regions), "us");
  // The listed "US" is upper case and is not matched.
  EXPECT_EQ(app::RegionForCountry("US", regions), "eu");
  EXPECT_EQ(app::RegionForCountry("fr", regions), "eu");
  EXPECT_EQ(app::RegionForCountry("in", {}), "eu");
}

}  // namespace
