/*
 * Checks language selection, text lookup and the locale list of the localization toolkit. Tables
 * are added to a localization object in the scene, and the first lookup selects a default language
 * if none was chosen. Selecting a language stores its name in the preferences and raises an event,
 * and later lookups read the table selected then. Failures show up as empty strings and console
 * messages, so tests read both.
 */
#include "toolkit/localization/vox_localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "platform/text/arabic_shaper.h"
#include "toolkit/localization/locale.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::Locale;
using CorbelEngine::Localization::VoxLocalization;
namespace LanguageExtensions = CorbelEngine::Localization::LanguageExtensions;
using testing::Contains;

const std::string kArabicWelcome = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 {0}";  // "marhaba {0}"

// A localization object placed in the scene, as the main scene holds one.
class VoxLocalizationTest : public testing::Test {
 protected:
  // The English table has a repeated key, a format with two placeholders and an empty text, one
  // for each lookup rule tested below. French is left out, so it can serve as the language without
  // a table.
  VoxLocalizationTest() {
    runtime.CreateObject("Localization").AddComponent<VoxLocalization>();
    Vox().AddLanguage(Language::English,
                      {{"play", "Play"}, {"play", "Again"}, {"score", "{0:D2} of {1}"}, {"empty", ""}});
    Vox().AddLanguage(Language::Arabic, {{"welcome", kArabicWelcome}});
  }
  static VoxLocalization& Vox() { return VoxLocalization::Instance(); }

  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(VoxLocalizationTest, TheFirstLookupSelectsTheDefaultLanguageAndTheFirstEntryWins) {
  EXPECT_FALSE(VoxLocalization::IsInitialized());
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "Play");
  EXPECT_TRUE(VoxLocalization::IsInitialized());
  EXPECT_EQ(VoxLocalization::CurrentLanguage(), Language::English);
  EXPECT_EQ(VoxLocalization::GetValueOf("absent", true), "");
  // The lookup did more than read: choosing the default also wrote its name to the preferences.
  EXPECT_EQ(runtime.Local<engine::Preferences>().GetString(VoxLocalization::ApplicationLanguagePreferenceKey),
            "English");
}

TEST_F(VoxLocalizationTest, FormattedValuesFillPlaceholdersAndSkipMissingTexts) {
  // The D2 format pads 7 to two digits, and the text argument goes in unchanged.
  EXPECT_EQ(VoxLocalization::GetFormatedValueOf("score", 7, "ten"), "07 of ten");
  // An empty text and an absent key give the same empty result, so a caller can't tell them apart
  // by the return value.
  EXPECT_EQ(VoxLocalization::GetFormatedValueOf("empty", 1), "");
  EXPECT_EQ(VoxLocalization::GetFormatedValueOf("absent", 1), "");
}

TEST_F(VoxLocalizationTest, ArabicIsShapedOnlyWhenAskedAndAlwaysWhenFormatted) {
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::Arabic));
  const std::string stored = VoxLocalization::GetValueOf("welcome", false);
  EXPECT_EQ(stored, kArabicWelcome);
  const std::string shaped = VoxLocalization::GetValueOf("welcome", true);
  EXPECT_NE(shaped, stored);
  EXPECT_EQ(shaped, platform::text::ShapeArabic(kArabicWelcome));
  // The argument looks like a placeholder itself. The expected value shapes the filled text as a
  // whole and still holds {1}, so inserted text is not searched for placeholders again.
  EXPECT_EQ(VoxLocalization::GetFormatedValueOf("welcome", "{1}"),
            platform::text::ShapeArabic("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 {1}"));
}

TEST_F(VoxLocalizationTest, ChangingLanguageRaisesTheEventAndAMissingOneFallsBackToTheDefault) {
  int raised = 0;
  const auto counted = VoxLocalization::onLanguageChanged().Subscribe([&raised] { ++raised; });
  EXPECT_TRUE(VoxLocalization::ChangeLanguage(Language::Arabic));
  EXPECT_EQ(raised, 1);
  // French has no table, so the change returns false and raises nothing, but Arabic does not stay
  // selected either. The next lookup selects English again, and that raises the second event.
  EXPECT_FALSE(VoxLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "Play");  // the default again
  EXPECT_EQ(raised, 2);
}

TEST_F(VoxLocalizationTest, AddingALanguageAgainReplacesItAtTheEndButLeavesTheCurrentTable) {
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::English));
  // Replacing drops the old English table and appends the new one, so the order turns from
  // English, Arabic to Arabic, English. Lookups keep answering "Play" until English is selected
  // again, which picks up "Go".
  Vox().AddLanguage(Language::English, {{"play", "Go"}});
  const auto& tables = Vox().LocalizedLanguages();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables.front().Language(), Language::Arabic);
  EXPECT_EQ(tables.back().Language(), Language::English);
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "Play");
  VoxLocalization::ChangeLanguage(Language::English);
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "Go");
}

TEST_F(VoxLocalizationTest, AnUnregisteredDefaultLanguageFailsEveryLookup) {
  // The preference is written before any lookup, because the default language is chosen by the
  // first one.
  runtime.Local<engine::Preferences>().SetString(VoxLocalization::DefaultLanguagePreferenceKey, "French");
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "");
  EXPECT_FALSE(VoxLocalization::IsInitialized());
  const auto texts = device.ConsoleTexts();
  EXPECT_THAT(texts, Contains("French language is not register in VoxLocalization !"));
  EXPECT_THAT(texts, Contains("Vox Localization is not initialized !"));
}

// Uses no fixture, because the scene must hold no localization object. The first lookup reports
// the missing template and leaves an object without tables; the second finds that object and fails
// at the default language instead.
TEST(VoxLocalizationWithoutObject, AMissingTemplateIsReportedAndLeavesAnEmptyObject) {
  toolkit_testing::ToolkitDevice device;
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "");
  EXPECT_THAT(device.ConsoleTexts(), Contains("There is not VoxLocalization prefab in resources folders ! "));
  EXPECT_NE(device.runtime().FindObject("CorbelEngine.Localization.VoxLocalization (Singleton)"), nullptr);
  EXPECT_EQ(VoxLocalization::GetValueOf("play", true), "");
  EXPECT_THAT(device.ConsoleTexts(), Contains("English language is not register in VoxLocalization !"));
}

TEST(Locales, AreSharedAndOrderedByCodeWithArabicLast) {
  const auto all = Locale::AllLocales();
  ASSERT_EQ(all.size(), 33u);
  EXPECT_EQ(all.front()->LanguageCode(), "bn");
  // Comparing addresses shows that the list points at the shared locale objects and not at copies.
  EXPECT_EQ(all[7], &Locale::English);
  EXPECT_EQ(all.back()->Name(), "Arabic");
  EXPECT_EQ(&LanguageExtensions::ToLocale(Language::Indonesian), &Locale::Indonesian);
  EXPECT_EQ(LanguageExtensions::Code(Language::Indonesian), "in");
  EXPECT_EQ(Locale::Hindi.Informations(), "Hindi : hi : ");
  // Casting 0 to 32 walks the 33 languages, so this relies on the enum being numbered without gaps
  // from zero.
  for (int value = 0; value < 33; ++value) {
    const auto language = static_cast<Language>(value);
    EXPECT_EQ(LanguageExtensions::ToLocale(language).Name(), CorbelEngine::Localization::LanguageName(language));
  }
}

}  // namespace
