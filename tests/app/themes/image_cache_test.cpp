/*
 * Pins down which picture the cache hands back for an address and how a theme number becomes a
 * background's address.
 */
#include "app/themes/image_cache.h"

#include <gtest/gtest.h>

#include "app/themes/backgrounds.h"
#include "engine/gfx/bitmap.h"
#include "support/test_device.h"

namespace {

// One pixel is enough, since the cache test compares sprite references and not their contents.
engine::SpriteRef Picture(const char* name) { return engine::Sprite::FromBitmap(name, engine::gfx::Bitmap(1, 1)); }

TEST(ImageCache, TheFirstPictureOfAnAddressIsTheOneReused) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  app::ImageCache cache;
  EXPECT_EQ(cache.GetFromImageCache("https://x.test/a.png"), nullptr);
  const auto first = Picture("first");
  cache.AddToImageCache("https://x.test/a.png", first);
  // The second add for the same address must leave the first entry in place.
  cache.AddToImageCache("https://x.test/a.png", Picture("second"));
  device.Run(5);  // entries never expire
  EXPECT_EQ(cache.GetFromImageCache("https://x.test/a.png"), first);
}

TEST(Backgrounds, ThemeNumberFollowsThePrefixWithoutLeadingZeros) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  // The number is appended unpadded after a fixed 00, so 3 gives 003 but 12 gives 0012, not 012.
  EXPECT_EQ(app::Backgrounds::_getBGURL(app::Backgrounds::kLoginBGPrefix, 3),
            "https://content.tumbleyard.test/bg-images/Login-003.png");
  EXPECT_EQ(app::Backgrounds::_getBGURL(app::Backgrounds::kLoginBGPrefix, 12),
            "https://content.tumbleyard.test/bg-images/Login-0012.png");
}

}  // namespace
