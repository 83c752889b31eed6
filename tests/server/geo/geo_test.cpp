/*
 * Pins down how a two-letter country is read from a locale name, how the machine's two locale
 * settings are ranked, and how the lookup service serves the one country it was built with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "server/geo/country.h"
#include "server/geo/geo_service.h"

namespace {

using server::geo::CountryOfLocale;
using server::geo::MachineCountry;

TEST(GeoTest, TheLocaleNamesTheCountry) {
  // Exactly two letters must follow the underscore, in either case: "pt_br" gives BR, while
  // "en_USA" is too long and "en_1X" has a digit.
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
      {"en_GB.UTF-8", "GB"}, {"de_DE", "DE"},          {"pt_br.utf8@euro", "BR"}, {"sr_RS@latin", "RS"},
      {"C", std::nullopt},   {"POSIX", std::nullopt},  {"C.UTF-8", std::nullopt}, {"en", std::nullopt},
      {"en_", std::nullopt}, {"en_USA", std::nullopt}, {"en_1X", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& [locale, country] : cases) EXPECT_EQ(CountryOfLocale(locale), country) << locale;
}

TEST(GeoTest, LcAllOutranksLangAndTheFallbackIsUs) {
  EXPECT_EQ(MachineCountry("fr_FR.UTF-8", "en_GB.UTF-8"), "FR");
  EXPECT_EQ(MachineCountry(nullptr, "en_GB.UTF-8"), "GB");
  EXPECT_EQ(MachineCountry("", "en_IN"), "IN");
  // A set LC_ALL counts even when it names no country, so the answer is the fallback and not GB.
  EXPECT_EQ(MachineCountry("C.UTF-8", "en_GB.UTF-8"), "US");
  EXPECT_EQ(MachineCountry(nullptr, nullptr), "US");
}

TEST(GeoTest, TheLookupAnswersTheSetCountry) {
  const server::geo::GeoService service("gb");
  const auto reply = service.Handle("GET", "/json/");
  ASSERT_EQ(reply.status, 200);
  const auto body = nlohmann::json::parse(reply.body);
  EXPECT_EQ(body["country_code"], "GB");
  EXPECT_EQ(body["city"], "");
  EXPECT_EQ(service.Handle("GET", "/json").status, 404);
  EXPECT_EQ(service.Handle("POST", "/json/").status, 405);
}

TEST(GeoTest, ASettingThatIsNoCountryIsRefused) {
  // In UTF-8 "é" is two bytes, so a check of the length alone would let it pass.
  for (const char* setting : {"", "G", "GBR", "1A", "é"}) {
    EXPECT_THROW(server::geo::GeoService{setting}, std::invalid_argument) << setting;
  }
}

}  // namespace
