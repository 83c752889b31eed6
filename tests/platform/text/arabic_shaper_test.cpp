#include "platform/text/arabic_shaper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::text::ShapeArabic;

TEST(ArabicShaperTest, JoinsTheLettersOfAWordInLogicalOrder) {
  // seen, lam, alef, meem: initial seen (FEB3), the lam-alef ligature in its final form (FEFC), and an
  // isolated meem (FEE1), since alef never joins the letter after it.
  EXPECT_EQ(ShapeArabic("\u0633\u0644\u0627\u0645"), "\uFEB3\uFEFC\uFEE1");
  // beh, beh, beh: initial, medial, final.
  EXPECT_EQ(ShapeArabic("\u0628\u0628\u0628"), "\uFE91\uFE92\uFE90");
  EXPECT_EQ(ShapeArabic("\u0628"), "\uFE8F");
}

TEST(ArabicShaperTest, LeavesEverythingElseAsItIs) {
  for (const std::string_view text : {"", "Play 123!", "Ünïcödé ✓ 😀", "हिन्दी", "(a) [b] <c>", "a\u200Db"}) {
    EXPECT_EQ(ShapeArabic(text), text);
  }
  // Mixed text keeps its order: no reordering and no mirroring of the brackets.
  EXPECT_EQ(ShapeArabic("Hi (\u0628\u0628) 42"), "Hi (\uFE91\uFE90) 42");
}

TEST(ArabicShaperTest, MakesInvalidUtf8ValidFirst) {
  EXPECT_EQ(ShapeArabic("a\xff"
                        "b"),
            "a\uFFFDb");
  EXPECT_EQ(ShapeArabic("\u0628\xc3"), "\uFE8F\uFFFD");
}

}  // namespace
