/*
 * Appends records to the analytics file of a test device, then checks their time stamps, the size
 * bound and the refusals. The file holds one JSON object on each line. Staying under kMaxBytes
 * costs the oldest lines, so what remains is an unbroken run that ends with the newest record.
 */
#include "platform/analytics/analytics_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/support/client_device.h"

namespace {

using platform::analytics::AnalyticsFile;

TEST(AnalyticsFileTest, StampsEachRecordWithTheWallClockOnALineOfItsOwn) {
  platform_tests::ClientDevice device;
  AnalyticsFile file(device.runtime());
  ASSERT_TRUE(file.Append({{"kind", "a"}}));
  device.clock().Advance(2.5);
  // JSON escapes the line break inside the text, so the record still fills just one line.
  ASSERT_TRUE(file.Append({{"kind", "b"}, {"text", "two\nlines"}}));
  const auto lines = device.AnalyticsLines();
  ASSERT_EQ(lines.size(), 2U);
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["t"], device.clock().UtcMilliseconds());
  EXPECT_EQ(second["text"], "two\nlines");
  // The clock moved on by 2.5 seconds between the records, which is 2500 in the milliseconds of
  // the stamp.
  EXPECT_EQ(nlohmann::json::parse(lines[0])["t"].get<std::int64_t>() + 2500, device.clock().UtcMilliseconds());
}

TEST(AnalyticsFileTest, StaysUnderItsBoundAndKeepsTheNewestWholeLines) {
  platform_tests::ClientDevice device;
  AnalyticsFile file(device.runtime());
  const std::string filler(1000, 'x');
  constexpr int kRecords = 3000;  // about three times the bound
  for (int i = 0; i < kRecords; ++i) ASSERT_TRUE(file.Append({{"n", i}, {"filler", filler}}));
  EXPECT_LE(std::filesystem::file_size(file.Path()), AnalyticsFile::kMaxBytes);
  const auto lines = device.AnalyticsLines();
  // Without this, a file cut down to its last few lines would pass too.
  ASSERT_GT(lines.size(), 400U);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto record = nlohmann::json::parse(lines[i]);  // throws on a cut line
    // If 700 lines were left, the first would have to hold 2300 and the last 2999, so a gap or a
    // swapped pair fails.
    EXPECT_EQ(record["n"], kRecords - static_cast<int>(lines.size()) + static_cast<int>(i));
  }
}

TEST(AnalyticsFileTest, AFileLeftOverTheBoundIsCutOnTheNextRecord) {
  platform_tests::ClientDevice device;
  std::filesystem::create_directories(device.dataFolder());
  // Written around Append, so the next record meets a file already twice the bound.
  std::string old;
  while (old.size() < AnalyticsFile::kMaxBytes * 2) old += "{\"old\":true}\n";
  platform_tests::WriteFile(device.dataFolder() / AnalyticsFile::kFileName, old);
  AnalyticsFile file(device.runtime());
  ASSERT_TRUE(file.Append({{"new", true}}));
  EXPECT_LE(std::filesystem::file_size(file.Path()), AnalyticsFile::kMaxBytes);
  EXPECT_EQ(nlohmann::json::parse(device.AnalyticsLines().back())["new"], true);
}

TEST(AnalyticsFileTest, RefusesOverlongLinesAndWritesNothingWithoutADataFolder) {
  platform_tests::ClientDevice device;
  AnalyticsFile file(device.runtime());
  // The text alone is as long as a whole line may be, so its key and quotes take it over.
  EXPECT_FALSE(file.Append({{"text", std::string(AnalyticsFile::kMaxLineBytes, 'x')}}));
  EXPECT_TRUE(device.AnalyticsLines().empty());

  platform_tests::ClientDevice homeless(false, false);
  AnalyticsFile nowhere(homeless.runtime());
  EXPECT_FALSE(nowhere.Append({{"kind", "a"}}));
  EXPECT_TRUE(nowhere.Path().empty());
}

}  // namespace
