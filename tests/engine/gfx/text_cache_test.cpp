/*
 * Checks that equal requests share one bitmap and that the cache keeps to a byte budget by
 * dropping what was used longest ago. Bitmaps are compared by identity; the tests hold on to the
 * earlier ones, so a new bitmap cannot turn up at an old one's address.
 */
#include "engine/gfx/text_cache.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

TEST(TextCache, SameRequestSameBitmap) {
  TextCache cache;
  TextStyle style;
  style.outlineWidth = 6;
  const RenderedText first = cache.Get("Roll \xf0\x9f\x8e\xb2", style, {400, 80});
  const RenderedText again = cache.Get("Roll \xf0\x9f\x8e\xb2", style, {400, 80});
  EXPECT_EQ(first.bitmap.get(), again.bitmap.get());
  EXPECT_EQ(first.metrics.fontSize, again.metrics.fontSize);

  TextStyle red = style;
  red.color = Color::FromBytes(255, 0, 0);
  EXPECT_NE(cache.Get("Roll \xf0\x9f\x8e\xb2", red, {400, 80}).bitmap.get(), first.bitmap.get());
  EXPECT_NE(cache.Get("Roll \xf0\x9f\x8e\xb2", style, {401, 80}).bitmap.get(), first.bitmap.get());
  EXPECT_NE(cache.Get("Roll", style, {400, 80}).bitmap.get(), first.bitmap.get());
  // The original and one each for the changed colour, box and text; the repeat added nothing.
  EXPECT_EQ(cache.Count(), 4u);
}

TEST(TextCache, EvictsTheLeastRecentlyUsedPastItsBudget) {
  const TextStyle style;
  const TextBox box{100, 100};  // 40 000 bytes a label
  TextCache cache(100'000);
  const BitmapRef a = cache.Get("a", style, box).bitmap;
  const BitmapRef b = cache.Get("b", style, box).bitmap;
  EXPECT_EQ(cache.Get("a", style, box).bitmap, a);  // a is now the most recent
  b->ReleasePixels();                               // as the display does once b is a texture
  // Three labels would take 120 000 bytes. b still counts in full although its pixels are
  // released, so dropping it brings the total to 80 000.
  cache.Get("c", style, box);                       // pushes out b, and only b
  EXPECT_EQ(cache.Count(), 2u);
  EXPECT_LE(cache.Bytes(), 100'000u);
  EXPECT_EQ(cache.Get("a", style, box).bitmap, a);
  EXPECT_NE(cache.Get("b", style, box).bitmap, b);

  const RenderedText huge = cache.Get("huge", style, {1000, 1000});
  EXPECT_TRUE(huge.bitmap);
  EXPECT_NE(cache.Get("huge", style, {1000, 1000}).bitmap, huge.bitmap);  // too big to keep
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace engine::gfx
