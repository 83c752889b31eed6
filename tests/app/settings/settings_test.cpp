/*
 * Checks the text form of the settings record: what the defaults write, that a changed record
 * reads back, and how incomplete or foreign text is treated. FromJSON yields no record for text
 * that is not a JSON object, but for an object it starts from the defaults and takes over the
 * fields it can use. Records are compared by their whole toJSON text, so the order of the fields
 * counts too.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace {

using app::Settings;

constexpr const char* kDefaultJson =
    R"({"_sounds":true,"_vibration":true,"_notifications":true,"_languageCode":"en-US",)"
    R"("_languageDataURL":"","_themeID":0,"_tokenType":1})";

TEST(SettingsRecord, DefaultsWriteEveryFieldUnderItsOwnName) {
  Settings settings;
  EXPECT_EQ(settings.toJSON(), kDefaultJson);
  EXPECT_EQ(settings.ToString(), kDefaultJson);
}

TEST(SettingsRecord, ReadsBackWhatItWrote) {
  Settings changed;
  // Every field gets a value other than its default, so one that is lost in reading would show.
  changed.SetSounds(false);
  changed.SetVibration(false);
  changed.SetNotifications(false);
  changed.SetLanguageCode("fr-FR");
  changed.SetLanguageDataURL("https://content.tumbleyard.test/locale/fr-FR.lang");
  changed.SetThemeID(3);
  changed.SetTokenType(7);
  auto read = Settings::FromJSON(changed.toJSON());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->toJSON(), changed.toJSON());
}

struct PartialCase {
  const char* stored;
  const char* expected;
};

class StoredRecord : public ::testing::TestWithParam<PartialCase> {};

// A stored field overrides its default only with a value of its own type and range.
TEST_P(StoredRecord, KeepsDefaultsForWhatItLacks) {
  auto read = Settings::FromJSON(GetParam().stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->toJSON(), GetParam().expected);
}

// Bad fields are dropped one by one: in the third case a text, a fraction and a number sit in
// fields of another type, and the unknown name is not written back. 40000 and 2^64 - 1 are out of
// range for their fields, while -1 is accepted for _tokenType.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRecord,
    ::testing::Values(PartialCase{R"({"_sounds": false})",
                                  R"({"_sounds":false,"_vibration":true,"_notifications":true,"_languageCode":"en-US",)"
                                  R"("_languageDataURL":"","_themeID":0,"_tokenType":1})"},
                      PartialCase{"{}", kDefaultJson},
                      PartialCase{R"({"_sounds": "no", "_themeID": 1.5, "_languageCode": 4, "_unknown": true})",
                                  kDefaultJson},
                      PartialCase{R"({"_tokenType": 40000, "_themeID": 18446744073709551615})", kDefaultJson},
                      PartialCase{R"({"_tokenType": -1, "_themeID": 2})",
                                  R"({"_sounds":true,"_vibration":true,"_notifications":true,"_languageCode":"en-US",)"
                                  R"("_languageDataURL":"","_themeID":2,"_tokenType":-1})"}));

TEST(SettingsRecord, TextThatIsNoObjectIsNoRecord) {
  for (const char* text : {"", "not json", "[1, 2]", "\"_sounds\"", "{\"_sounds\": tru"}) {
    EXPECT_FALSE(Settings::FromJSON(text)) << text;
  }
}

TEST(SettingsRecord, EmptyLanguageReadsAsTheDefaultLanguage) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  auto read = Settings::FromJSON(R"({"_languageCode": "", "_languageDataURL": ""})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->LanguageCode(), "en-US");
  EXPECT_EQ(read->LanguageDataURL(), "https://content.tumbleyard.test/locale/en-US.lang");
  // An address that was set is returned as given, though the language is still en-US.
  read->SetLanguageDataURL("https://content.tumbleyard.test/locale/de-DE.lang");
  EXPECT_EQ(read->LanguageDataURL(), "https://content.tumbleyard.test/locale/de-DE.lang");
}

}  // namespace
