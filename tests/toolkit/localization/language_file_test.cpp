/*
 * Checks the reading of a language file into ordered key and text pairs, and the mapping of short
 * language codes to languages.
 */
#include "toolkit/localization/language_file.h"

#include <gtest/gtest.h>

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::LanguageForCode;
using CorbelEngine::Localization::LocalizedItems;
using CorbelEngine::Localization::ReadLanguageFile;

TEST(LanguageFile, KeepsFileOrderAndFirstOccurrencesAndSkipsComments) {
  const auto file = ReadLanguageFile(R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <string name="play">Play &amp; win</string>
  <!-- the lobby -->
  <item key="score" other="x">{0:D2} points</item>
  <string name="play">Again</string>
  <string>no key</string>
  <string name="blank"></string>
</resources>)");
  ASSERT_TRUE(file);
  // The key may stand in a name or a key attribute. Entries without a key or with blank text are
  // left out, and the second "play" is dropped but reported as repeated.
  EXPECT_EQ(file->items, (LocalizedItems{{"play", "Play & win"}, {"score", "{0:D2} points"}}));
  EXPECT_EQ(file->repeatedKeys, std::vector<std::string>{"play"});
}

TEST(LanguageFile, RejectsTextsThatAreNoLanguageFile) {
  // The first text never closes its root element, and the second is well formed but has the wrong
  // root.
  EXPECT_FALSE(ReadLanguageFile("<resources><string name='a'>x</string>"));
  EXPECT_FALSE(ReadLanguageFile("<strings><string name='a'>x</string></strings>"));
}

TEST(LanguageFile, CodesMapToTheLastLocaleTheyContain) {
  EXPECT_EQ(LanguageForCode("en"), Language::English);
  EXPECT_EQ(LanguageForCode("fr"), Language::French);
  EXPECT_EQ(LanguageForCode("in"), Language::Indonesian);
  // An unknown code falls back to English, and the region in "pt-BR" does not hinder the match.
  EXPECT_EQ(LanguageForCode("xx"), Language::English);
  EXPECT_EQ(LanguageForCode("pt-BR"), Language::Portuguese);
}

}  // namespace
