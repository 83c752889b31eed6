/*
 * Pins the stored JSON text of a profile record and how tolerant its reader is. Records are
 * written by ToJson and read back from the "profile" entry of a player's data map, where input
 * that cannot be used turns into defaults instead of an error.
 */
#include "services/account/profile_data.h"

#include <gtest/gtest.h>

namespace {

using Kestrune::ToolBox::Accounts::PlayerData;
using Kestrune::ToolBox::Accounts::ProfileData;
using Kestrune::ToolBox::Accounts::ProfileDataHandler;
using Kestrune::ToolBox::Accounts::TableInfo;

TEST(ProfileData, AnEmptyRecordIsWrittenInItsStoredForm) {
  // A missing table is written as an explicit null, not left out.
  EXPECT_EQ(ProfileData().ToJson(), R"({"notif_id":"","table_info":null})");
}

TEST(ProfileData, ATableIsWrittenWithEveryFieldInOrderAndReadBack) {
  ProfileData record;
  record.SetNotificationID("push-7");
  // The bet of 5000000000 does not fit in 32 bits, and the pin "0421" is text so that its leading
  // zero survives.
  record.SetTableInfo(TableInfo("room-3", 5000000000, "0421", 4, 2));
  const std::string text = record.ToJson();
  EXPECT_EQ(text, R"({"notif_id":"push-7","table_info":{"table_id":"room-3","table_bet":5000000000,"table_pin":"0421",)"
                  R"("table_players":4,"table_type":2}})");
  const ProfileData read = ProfileDataHandler::GetOtherPlayerData({{"profile", text}});
  EXPECT_EQ(read.NotificationID(), "push-7");
  ASSERT_TRUE(read.TableInfo().has_value());
  EXPECT_EQ(read.TableInfo()->TableID, "room-3");
  EXPECT_EQ(read.TableInfo()->TableBet, 5000000000);
  EXPECT_EQ(read.TableInfo()->TablePin, "0421");
  EXPECT_EQ(read.TableInfo()->TablePlayers, 4);
  EXPECT_EQ(read.TableInfo()->TableType, 2);
}

// One stored input with the id and table presence expected from it; name becomes the suffix of the
// test's name.
struct ReadCase {
  const char* name;
  PlayerData data;
  std::string notificationId;
  bool hasTable;
};

class ProfileDataRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileDataRead, ReadsWhatItCanAndDefaultsTheRest) {
  const ReadCase& c = GetParam();
  const ProfileData read = ProfileDataHandler::_parseProfileData(c.data);
  EXPECT_EQ(read.NotificationID(), c.notificationId);
  EXPECT_EQ(read.TableInfo().has_value(), c.hasTable);
}

// The first three cases give no JSON object to read, so both fields default. In WrongTypes the
// number 5 is not taken as an id, yet the table counts as present because table_info is an object,
// even with an unusable bet.
INSTANTIATE_TEST_SUITE_P(
    Records, ProfileDataRead,
    ::testing::Values(ReadCase{"NoKey", {{"other", "{}"}}, "", false},
                      ReadCase{"NotJson", {{"profile", "{notif_id"}}, "", false},
                      ReadCase{"NotAnObject", {{"profile", "[\"a\"]"}}, "", false},
                      ReadCase{"MissingTable", {{"profile", R"({"notif_id":"p"})"}}, "p", false},
                      ReadCase{"NullTable", {{"profile", R"({"notif_id":"p","table_info":null})"}}, "p", false},
                      ReadCase{
                          "WrongTypes", {{"profile", R"({"notif_id":5,"table_info":{"table_bet":"x"}})"}}, "", true}),
    [](const ::testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

TEST(ProfileData, ATableMissingSomeKeysKeepsWhatItHas) {
  const ProfileData read =
      ProfileDataHandler::_parseProfileData({{"profile", R"({"table_info":{"table_id":"r","table_pin":"12"}})"}});
  ASSERT_TRUE(read.TableInfo().has_value());
  EXPECT_EQ(read.TableInfo()->TableID, "r");
  EXPECT_EQ(read.TableInfo()->TablePin, "12");
  // The bet was absent from the text and reads as 0, without costing the table its id and pin.
  EXPECT_EQ(read.TableInfo()->TableBet, 0);
}

}  // namespace
