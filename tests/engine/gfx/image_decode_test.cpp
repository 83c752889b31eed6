/*
 * Checks the image decoder on pictures made in memory. Small PNG and JPEG images are encoded with
 * cairo and gdk-pixbuf, then passed on whole, cut short, scrambled or with the size in their
 * headers rewritten. A decode yields either a bitmap in straight-alpha RGBA, four bytes a pixel,
 * or no bitmap and an error text. The limits on bytes, side and pixels can be set per call.
 */
#include "engine/gfx/image_decode.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine::gfx {
namespace {

// 16 x 8: the left half opaque red, the right half half-transparent blue.
cairo_surface_t* TwoHalves() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 8);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, 1, 0, 0, 1);
  cairo_rectangle(cr, 0, 0, 8, 8);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
  cairo_rectangle(cr, 8, 0, 8, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  return surface;
}

// Cairo may hand over the file in several pieces, so this must append; closure is the string
// MakePng passes.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string MakePng() {
  cairo_surface_t* surface = TwoHalves();
  std::string png;
  cairo_surface_write_to_png_stream(surface, &Append, &png);
  cairo_surface_destroy(surface);
  return png;
}

std::string MakeJpeg() {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, 16, 16);
  gdk_pixbuf_fill(pixbuf, 0x20c040ff);
  gchar* buffer = nullptr;
  gsize size = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "95", nullptr));
  // The buffer is binary and comes with its own length, so the string is built from pointer and
  // size. It belongs to the caller and is freed below.
  std::string jpeg(buffer, size);
  g_free(buffer);
  g_object_unref(pixbuf);
  return jpeg;
}

// Bitwise CRC-32 as PNG uses it. The unsigned 0 - (crc & 1) is all ones when the low bit is set
// and zero otherwise, so the polynomial is mixed in for set bits without a branch.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Highest byte first: 4100 is 0x1004, so a width of 2 writes 0x10 and then 0x04. It overwrites in
// place, so the bytes must already be there.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
}

// The IHDR chunk follows the 8-byte signature: length (4), "IHDR" (4), width (4), height (4), ..., CRC.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = MakePng();
  PutBigEndian(png, 16, width, 4);
  PutBigEndian(png, 20, height, 4);
  // The CRC covers the chunk's type and its 13 data bytes, 17 from offset 12, and follows them at
  // 29. With a stale one the file could be refused for its checksum and not for its size.
  PutBigEndian(png, 29, Crc32(std::string_view(png).substr(12, 17)), 4);
  return png;
}

// The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
std::string JpegClaiming(std::uint16_t width, std::uint16_t height) {
  std::string jpeg = MakeJpeg();
  const std::size_t frame = jpeg.find("\xff\xc0");
  EXPECT_NE(frame, std::string::npos);
  // Height comes before width here, the reverse of PNG.
  PutBigEndian(jpeg, frame + 5, height, 2);
  PutBigEndian(jpeg, frame + 7, width, 2);
  return jpeg;
}

std::array<int, 4> PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* p = bitmap.Row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(ImageDecode, PngKeepsStraightAlpha) {
  const DecodedImage image = DecodeImage(MakePng());
  ASSERT_TRUE(image.bitmap) << image.error;
  EXPECT_EQ(image.bitmap->width, 16);
  EXPECT_EQ(image.bitmap->height, 8);
  EXPECT_EQ(PixelAt(*image.bitmap, 2, 4), (std::array<int, 4>{255, 0, 0, 255}));
  const auto blue = PixelAt(*image.bitmap, 12, 4);
  EXPECT_EQ(blue[0], 0);
  EXPECT_GE(blue[2], 250);  // not darkened by premultiplication
  EXPECT_NEAR(blue[3], 128, 1);
}

TEST(ImageDecode, JpegIsOpaque) {
  const DecodedImage image = DecodeImage(MakeJpeg());
  ASSERT_TRUE(image.bitmap) << image.error;
  EXPECT_EQ(image.bitmap->width, 16);
  const auto pixel = PixelAt(*image.bitmap, 8, 8);
  // JPEG is lossy, so each channel may be off by a little.
  EXPECT_NEAR(pixel[0], 0x20, 6);
  EXPECT_NEAR(pixel[1], 0xc0, 6);
  EXPECT_NEAR(pixel[2], 0x40, 6);
  EXPECT_EQ(pixel[3], 255);
}

TEST(ImageDecode, RefusesWhatIsNotAWholeImage) {
  const std::string png = MakePng();
  const std::string jpeg = MakeJpeg();
  std::string scrambled = png;
  // The signature and the IHDR chunk end at byte 33, so the header stays intact and the damage
  // lies in what follows.
  for (std::size_t i = 40; i < scrambled.size(); i += 3) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
  const std::string cases[] = {
      "",
      "GIF89a\x01\x00\x01\x00",
      "<svg xmlns='http://www.w3.org/2000/svg'/>",
      png.substr(0, png.size() / 2),
      jpeg.substr(0, jpeg.size() / 2),
      scrambled,
  };
  for (const std::string& bytes : cases) {
    const DecodedImage image = DecodeImage(bytes);
    EXPECT_FALSE(image.bitmap) << "accepted " << bytes.size() << " bytes";
    EXPECT_FALSE(image.error.empty());
  }
}

TEST(ImageDecode, RefusesHugeHeadersBeforeDecoding) {
  // Decoding any of these would need gigabytes; the refusal must come from the header alone.
  const std::string cases[] = {PngClaiming(60000, 60000), PngClaiming(5000, 16), JpegClaiming(65000, 65000),
                               JpegClaiming(16, 4100)};
  for (const std::string& bytes : cases) {
    const DecodedImage image = DecodeImage(bytes);
    EXPECT_FALSE(image.bitmap);
    EXPECT_NE(image.error.find("size limit"), std::string::npos) << image.error;
  }
}

TEST(ImageDecode, LimitsAreParameters) {
  const ImageLimits tiny{.maxBytes = 1 << 20, .maxSide = 8, .maxPixels = 64};
  EXPECT_FALSE(DecodeImage(MakePng(), tiny).bitmap);
  const ImageLimits fewPixels{.maxBytes = 1 << 20, .maxSide = 100, .maxPixels = 100};
  EXPECT_FALSE(DecodeImage(MakePng(), fewPixels).bitmap);
  const ImageLimits fewBytes{.maxBytes = 10, .maxSide = 100, .maxPixels = 1000};
  EXPECT_FALSE(DecodeImage(MakePng(), fewBytes).bitmap);
  // The picture is 16 x 8, 128 pixels, so these limits equal its size exactly: a limit is the
  // largest value allowed.
  const ImageLimits enough{.maxBytes = 1 << 20, .maxSide = 16, .maxPixels = 128};
  EXPECT_TRUE(DecodeImage(MakePng(), enough).bitmap);
}

}  // namespace
}  // namespace engine::gfx
