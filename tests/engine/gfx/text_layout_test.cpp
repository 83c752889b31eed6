/*
 * Lays out short texts in various styles and boxes and checks them in two ways: by the metrics the
 * layout reports and by the ink found in its rendered bitmap. This covers wrapping, shrinking,
 * outlines, alignment in both directions, rich text, emoji, ellipsis and carets. Positions in a
 * text are byte offsets into UTF-8, not character counts. Where glyph shapes or antialiasing
 * decide the exact value, the checks leave a margin or compare two layouts with each other.
 */
#include "engine/gfx/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gfx/bitmap_probe_test.h"

namespace engine::gfx {
namespace {

constexpr std::string_view kSentence = "The quick brown fox jumps over the lazy dog";
constexpr std::string_view kArabic = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd9\x83";  // "مرحبا بك"

TextStyle Plain(float size = 40) {
  TextStyle style;
  style.size = size;
  return style;
}

// Empty when no pixel is above InkBox's alpha threshold, as for an empty text.
std::optional<PixelBox> InkOf(const TextLayout& layout) { return InkBox(layout.Render()); }

TEST(TextLayout, WrapsOnlyWhenAsked) {
  TextStyle style = Plain();
  const TextLayout wrapped(kSentence, style, {300, 0});
  style.wrap = false;
  const TextLayout single(kSentence, style, {300, 0});
  EXPECT_GE(wrapped.Metrics().lineCount, 3);
  EXPECT_EQ(single.Metrics().lineCount, 1);
  EXPECT_GT(wrapped.Height(), single.Height() * 2);
  // Without wrapping the line runs past the 300 wide box, which the layout reports.
  EXPECT_FALSE(single.Metrics().fits);
}

TEST(TextLayout, LineSpacingSpreadsLines) {
  TextStyle style = Plain();
  const float normal = TextLayout("one\ntwo", style).Metrics().logical.height;
  style.lineSpacing = 2;
  EXPECT_GT(TextLayout("one\ntwo", style).Metrics().logical.height, normal * 1.3f);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
  TextStyle style = Plain(60);
  style.shrinkToFit = true;
  style.minSize = 20;
  style.wrap = false;
  const TextBox box{500, 80};
  const TextLayout shrunk(kSentence, style, box);
  const float used = shrunk.Metrics().fontSize;
  EXPECT_LT(used, 60);
  EXPECT_GE(used, 20);
  EXPECT_TRUE(shrunk.Metrics().fits);
  EXPECT_LE(shrunk.Metrics().logical.Right(), box.width + 0.5f);

  // One unit larger must no longer fit, so the size found is within 1 of the largest possible.
  TextStyle larger = style;
  larger.shrinkToFit = false;
  larger.size = used + 1;
  EXPECT_FALSE(TextLayout(kSentence, larger, box).Metrics().fits);

  // Text that already fits keeps its full size.
  EXPECT_EQ(TextLayout("Go", style, box).Metrics().fontSize, 60);
  style.minSize = 40;  // too long even at the smallest size allowed
  const TextLayout floor(kSentence, style, box);
  EXPECT_EQ(floor.Metrics().fontSize, 40);
  EXPECT_FALSE(floor.Metrics().fits);
}

TEST(TextLayout, ShrinkingAvoidsBreakingWords) {
  // Wrapping is on and the box is as tall as it is wide, so there is room to break the word over
  // lines; the size must give way instead.
  TextStyle style = Plain(60);
  style.shrinkToFit = true;
  style.minSize = 10;
  const TextLayout layout("Extraordinary", style, {200, 200});
  EXPECT_EQ(layout.Metrics().lineCount, 1);
  EXPECT_LT(layout.Metrics().fontSize, 60);
}

TEST(TextLayout, OutlineWidensTheInkUnderTheFill) {
  TextStyle style = Plain(48);
  style.color = Color::White();
  const auto bare = InkOf(TextLayout("Green", style));
  style.outlineWidth = 8;
  style.outlineColor = Color::FromBytes(0x14, 0x50, 0x1f);
  const TextLayout outlined("Green", style);
  const Bitmap bitmap = outlined.Render();
  const auto wide = InkBox(bitmap);
  ASSERT_TRUE(bare && wide);
  // An outline of 8 must add at least 6 each way; the slack covers edge pixels too faint for
  // InkBox.
  EXPECT_GE(wide->width, bare->width + 6);
  EXPECT_GE(wide->height, bare->height + 6);
  // The fill stays on top: white inside the strokes, dark green at the edges.
  int white = 0;
  int green = 0;
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    // Skips pixels blended with the background. The outline is (20, 80, 31), so its pixels have
    // red under 40 and green between 60 and 100, while the white fill has both over 240.
    if (bitmap.pixels[i + 3] < 250) continue;
    if (bitmap.pixels[i] > 240 && bitmap.pixels[i + 1] > 240) ++white;
    if (bitmap.pixels[i] < 40 && bitmap.pixels[i + 1] > 60 && bitmap.pixels[i + 1] < 100) ++green;
  }
  EXPECT_GT(white, 100);
  EXPECT_GT(green, 100);
  // The reported ink has to include the outline: it may start at most 1 px to the right of what
  // was drawn.
  EXPECT_LE(outlined.Metrics().ink.x, wide->x + 1);
}

// In a layout mirrored for a right-to-left reader, Start is the right edge whatever the text.
TEST(TextLayout, StartFollowsTheParagraphDirectionOrTheLayouts) {
  struct Case {
    std::string_view text;
    TextAlign align;
    bool rightToLeftLayout;
    bool inkOnTheRight;
  };
  // The digits of 12,450 have no strong direction, so there it is the mirrored layout that puts
  // Start on the right. The texts are short against the 800 wide box, so the left edge of the ink
  // tells which half they are in.
  const Case cases[] = {
      {"Hello", TextAlign::Start, false, false}, {"Hello", TextAlign::End, false, true},
      {kArabic, TextAlign::Start, false, true},  {kArabic, TextAlign::End, false, false},
      {"Hello", TextAlign::Start, true, true},   {"Hello", TextAlign::End, true, false},
      {"12,450", TextAlign::Start, true, true},  {kArabic, TextAlign::Start, true, true},
      {kArabic, TextAlign::End, true, false},
  };
  for (const Case& c : cases) {
    TextStyle style = Plain();
    style.align = c.align;
    style.rightToLeftLayout = c.rightToLeftLayout;
    // The side must come out the same with and without wrapping.
    for (bool wrap : {true, false}) {
      style.wrap = wrap;
      const auto ink = InkOf(TextLayout(c.text, style, {800, 100}));
      ASSERT_TRUE(ink);
      EXPECT_EQ(ink->x > 400, c.inkOnTheRight) << c.text << " wrap " << wrap << " mirrored " << c.rightToLeftLayout;
    }
  }
}

TEST(TextLayout, ArabicRunsRightToLeft) {
  const TextLayout layout(kArabic, Plain());
  // Offset 0 is the start of the text, at the right, and the size in bytes is its end, further
  // left.
  EXPECT_GT(layout.CaretRect(0).x, layout.CaretRect(kArabic.size()).x);
  // The first letter's glyph sits at the right end of the ink.
  const Rect first = layout.CaretRect(0);
  const auto ink = InkOf(layout);
  ASSERT_TRUE(ink);
  EXPECT_NEAR(first.x, ink->x + ink->width, 6);
}

TEST(TextLayout, VerticalAlignmentAndBaseline) {
  TextStyle style = Plain();
  const TextBox box{400, 300};
  // Low enough for the first pass to succeed with any baseline inside the box; each later one must
  // move down by more than 50.
  float previous = -100;
  for (VerticalAlign align : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
    style.verticalAlign = align;
    const TextLayout layout("Ludo", style, box);
    const auto ink = InkOf(layout);
    ASSERT_TRUE(ink);
    const float baseline = layout.Metrics().baseline;
    EXPECT_GT(baseline, previous + 50);
    EXPECT_NEAR(ink->y + ink->height, baseline, 3);  // "Ludo" has no descender
    previous = baseline;
  }
  // After the loop this is the Bottom baseline: the box height less the text's height, plus the
  // baseline of the same text laid out without a box.
  EXPECT_NEAR(previous, box.height - TextLayout("Ludo", style).Height() + TextLayout("Ludo", style).Metrics().baseline,
              1);
}

TEST(TextLayout, ForeignTextShowsAsItself) {
  // Rich text is off, so tags and entities are ordinary characters; the width shows that they are
  // laid out and not dropped.
  const TextLayout markup("<b>&amp; <i>", Plain());
  EXPECT_EQ(markup.Text(), "<b>&amp; <i>");
  EXPECT_GT(markup.Width(), TextLayout("&amp;", Plain()).Width());

  // Holds two bytes that are never valid in UTF-8, a NUL and a three-byte sequence cut after two.
  // The NUL is appended as a char, since inside the literal it would end the string.
  const std::string broken = std::string("ok\xff\xfe") + '\0' + "end\xe2\x82";
  const TextLayout repaired(broken, Plain());
  EXPECT_TRUE(g_utf8_validate(repaired.Text().c_str(), -1, nullptr));
  // The good text on both sides of the bad bytes has to survive the repair.
  EXPECT_EQ(repaired.Text().find("ok"), 0u);
  EXPECT_NE(repaired.Text().find("end"), std::string::npos);
  EXPECT_TRUE(InkOf(repaired));

  EXPECT_TRUE(InkOf(TextLayout("", Plain())) == std::nullopt);
}

TEST(TextLayout, RichTextSubset) {
  TextStyle style = Plain();
  style.richText = true;
  struct Case {
    std::string_view source;
    std::string_view shown;
  };
  // A tag takes effect only if it is supported, its value is acceptable and, when closing, it
  // matches the innermost open one; otherwise it stays visible. In the last case the closing b
  // comes while the colour is innermost, so it is shown, and the closing color then works. Tags
  // still open at the end are accepted.
  const Case cases[] = {
      {"<b>x</b> & <i>y</i>", "x & <i>y</i>"},
      {"<color=#FF0000>red</color>", "red"},
      {"</b>closing first", "</b>closing first"},
      {"<size=9999>big", "<size=9999>big"},
      {"<color=red>x", "<color=red>x"},
      {"<b><color=#00FF00>open", "open"},
      {"<b><color=#00FF00>x</b></color>", "x</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout(c.source, style).Text(), c.shown) << c.source;

  const Bitmap red = TextLayout("<color=#FF0000>HH</color>", style).Render();
  int redPixels = 0;
  for (std::size_t i = 0; i < red.pixels.size(); i += 4) {
    redPixels += red.pixels[i + 3] > 250 && red.pixels[i] > 240 && red.pixels[i + 1] < 20;
  }
  EXPECT_GT(redPixels, 50);
  // The H is set at 80 against the usual 40, about twice as tall, so asking for half as much again
  // leaves a wide margin.
  EXPECT_GT(InkOf(TextLayout("a<size=80>H</size>", style))->height, InkOf(TextLayout("aH", style))->height * 3 / 2);
}

TEST(TextLayout, EmojiAndFlagsComeInColour) {
  // A smiling face and the flag of France.
  for (std::string_view emoji : {"\xf0\x9f\x98\x80", "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7"}) {
    const Bitmap bitmap = TextLayout(emoji, Plain(60)).Render();
    int coloured = 0;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
      const int r = bitmap.pixels[i], g = bitmap.pixels[i + 1], b = bitmap.pixels[i + 2];
      // Black, grey or white glyphs have equal channels; a gap of more than 80 from blue marks a
      // pixel as coloured.
      coloured += bitmap.pixels[i + 3] > 200 && (std::abs(r - b) > 80 || std::abs(g - b) > 80);
    }
    EXPECT_GT(coloured, 100) << emoji;
  }
}

// Digits, '#' and '*' are also emoji (keycap bases): they must keep the text font and its spacing.
TEST(TextLayout, DigitsAndSymbolsTakeTheTextFont) {
  TextStyle quicksand = Plain(36);
  quicksand.fontFamilies = "Quicksand";
  for (std::string_view text : {"66/100", "#1 *2"}) {
    // Naming the font outright gives the reference width, and the default families must match it
    // to half a unit.
    const float expected = TextLayout(text, quicksand).Metrics().logical.width;
    EXPECT_NEAR(TextLayout(text, Plain(36)).Metrics().logical.width, expected, 0.5f) << text;
  }
}

TEST(TextLayout, EllipsisKeepsTheTextInsideTheBox) {
  TextStyle style = Plain();
  style.wrap = false;
  style.ellipsis = true;
  const TextLayout cut(kSentence, style, {300, 60});
  EXPECT_EQ(cut.Metrics().lineCount, 1);
  EXPECT_LE(cut.Metrics().logical.Right(), 300.5f);
  style.wrap = true;
  // A height of 110 has room for two lines at this size, so the rest of the sentence is cut there.
  const TextLayout lines(kSentence, style, {300, 110});
  EXPECT_EQ(lines.Metrics().lineCount, 2);
}

TEST(TextLayout, TextShrunkToFitIsNeverEllipsized) {
  TextStyle whole = Plain();
  whole.wrap = false;
  whole.shrinkToFit = true;
  whole.minSize = 20;
  TextStyle cut = whole;
  cut.ellipsis = true;
  // The shrunk size lands the text on the box's edge, at every width between the two sizes.
  for (int width = 120; width <= 200; width += 3) {
    const TextLayout plain("Bot55434", whole, {width, 60});
    const TextLayout ellipsized("Bot55434", cut, {width, 60});
    ASSERT_TRUE(plain.Metrics().fits) << width;
    // An ellipsis would take the place of letters and change the width, so equal widths show that
    // nothing was cut.
    EXPECT_FLOAT_EQ(ellipsized.Metrics().logical.width, plain.Metrics().logical.width) << width;
  }
}

TEST(TextLayout, CaretsHitsAndSelections) {
  const std::string text = "ab\xc3\xa9 cd";  // "abé cd": é is two bytes
  const TextLayout layout(text, Plain(), {});
  float previous = -1;
  // Offset 3 is left out because é takes bytes 2 and 3, so no caret stands there.
  for (std::size_t index : {0u, 1u, 2u, 4u, 5u, 6u, 7u}) {
    const Rect caret = layout.CaretRect(index);
    EXPECT_GT(caret.x, previous) << index;
    EXPECT_GT(caret.height, 30);
    EXPECT_EQ(caret.width, 0);
    // The caret after this one; past the end there is none, so 20 stands in for a letter's width.
    // A point a quarter of the way along is nearer the left caret and must hit this index.
    const float next = index < text.size() ? layout.CaretRect(index + (index == 2 ? 2 : 1)).x : caret.x + 20;
    EXPECT_EQ(layout.IndexAt({caret.x + (next - caret.x) * 0.25f, caret.y + caret.height / 2}), index);
    previous = caret.x;
  }
  EXPECT_EQ(layout.CaretRect(3).x, layout.CaretRect(2).x);  // inside é snaps back to its start
  EXPECT_EQ(layout.IndexAt({-50, 10}), 0u);
  EXPECT_EQ(layout.IndexAt({5000, 10}), text.size());

  // Bytes 1 up to 4 are b and é, one unbroken run, so a single rectangle spans the two carets.
  const auto selection = layout.SelectionRects(1, 4);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_NEAR(selection[0].x, layout.CaretRect(1).x, 0.5);
  EXPECT_NEAR(selection[0].Right(), layout.CaretRect(4).x, 0.5);
  EXPECT_TRUE(layout.SelectionRects(3, 3).empty());

  TextStyle centred = Plain();
  centred.align = TextAlign::Center;
  const TextLayout lines("first line\nsecond", centred, {600, 0});
  // Offsets 6 to 13 run from the word "line" over the newline at 10 into the second line, which
  // starts at 11, so each line gets its own rectangle.
  const auto both = lines.SelectionRects(6, 13);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_GT(both[1].y, both[0].y);
  EXPECT_NEAR(both[1].x, lines.CaretRect(11).x, 0.5);
}

}  // namespace
}  // namespace engine::gfx
