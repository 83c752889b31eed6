/*
 * Builds a temporary assets folder and checks how resource names turn into text, sprites,
 * documents, sounds and figures, and which names or contents are refused. The pictures and sounds
 * are made in code: PNGs by cairo, a WAV written byte by byte, and SVGs from literals. Each test
 * builds its own Resources over the folder, so nothing cached passes from one test to the next.
 * Other cases follow the cache itself: one name gives one object, also across threads.
 */
#include "engine/assets/resources.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/figure/figure_data.h"

namespace {

using engine::Resources;

// Called by cairo for each chunk of the PNG; the closure is the string GreenPng collects them in.
// A status other than success would make cairo stop writing.
cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string GreenPng(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(surface, &AppendTo, &png);
  // The PNG is encoded from the surface's pixels, so the surface is released only after the write.
  cairo_surface_destroy(surface);
  return png;
}

std::uint32_t PngCrc(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // Subtracting the low bit from 0 gives a mask without a branch: a 1 becomes all ones and lets
    // the constant through, a 0 leaves only the shift.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A real PNG whose header claims another size (with a valid checksum, so only the size is wrong).
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = GreenPng(4, 4);
  auto put = [&png](std::size_t at, std::uint32_t value) {
    // PNG numbers are big-endian, highest byte first: 100000 is written as 00 01 86 A0.
    for (int i = 0; i < 4; ++i) png[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
  };
  // The signature takes 8 bytes and the length and type of the header chunk 4 each, so the width
  // starts at 16 and the height at 20.
  put(16, width);
  put(20, height);
  // The checksum covers the 4 type bytes and 13 data bytes from offset 12, and is stored right
  // after them at 29. It has to come after both sizes are written, because it includes them.
  put(29, PngCrc(std::string_view(png).substr(12, 17)));
  return png;
}

// 0.1 s of silence as 16-bit mono WAV.
std::string SilentWav() {
  const std::uint32_t samples = 4410;
  std::string wav;
  auto u32 = [&wav](std::uint32_t v) {
    // WAV numbers are little-endian, the reverse of PNG: 44100 goes out as 44 AC 00 00.
    for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i));
  };
  auto u16 = [&wav](std::uint16_t v) {
    wav += static_cast<char>(v & 0xff);
    wav += static_cast<char>(v >> 8);
  };
  wav += "RIFF";
  // The size of all that follows this field: 36 more header bytes and 4410 samples of 2 bytes,
  // 8856 in total.
  u32(36 + samples * 2);
  wav += "WAVEfmt ";
  // The format chunk is 16 bytes in a fixed order: PCM, one channel, sample rate, bytes per
  // second, bytes per sample frame, bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  u32(44100 * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(samples * 2);
  wav.append(samples * 2, '\0');
  return wav;
}

// The whole drawing is 200 by 100, and the gear's radius of 20 makes that element 40 by 40; the
// sprite tests rely on both sizes.
constexpr const char* kKit = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect id="card" x="0" y="0" width="120" height="80" fill="#FFF8E6"/>
  <circle id="icon-gear" cx="160" cy="50" r="20" fill="#3A2620"/>
</svg>)";

// The shell is blue unless something around it has the class seat-red. The rule with two classes
// is the more specific one, so it wins when both match.
constexpr const char* kLadybird = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <style>.shell { fill: #0000FF } .seat-red .shell { fill: #FF0000 }</style>
  <rect class="shell" x="0" y="0" width="10" height="10"/>
</svg>)";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::filesystem::temp_directory_path() / ("resources-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    // The assets folder sits one level below the base, which leaves room beside it for a file that
    // is outside the assets but still removed with the base.
    root = base / "assets";
    Write("GameProfile.json", R"({"server_ip": "x"})");
    Write("art/kit.svg", kKit);
    Write("art/pic.png", GreenPng(6, 3));
    Write("critters/ladybird.svg", kLadybird);
    Write("sounds/quiet.wav", SilentWav());
    Write("../outside/secret.txt", "secret");
    // Two links with harmless names: one leads out of the assets folder, the other to a picture
    // inside it. The writes above have already created the folder they are placed in.
    std::filesystem::create_symlink(base / "outside" / "secret.txt", root / "escape.txt");
    std::filesystem::create_symlink(root / "art" / "pic.png", root / "alias.png");
  }
  void TearDown() override { std::filesystem::remove_all(base); }

  void Write(const std::string& name, std::string_view bytes) {
    // The name is joined to the assets folder as it stands, so a leading "../" writes beside that
    // folder.
    auto file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  std::filesystem::path base;
  std::filesystem::path root;
};

TEST_F(ResourcesTest, TextIsFoundWithOrWithoutItsExtension) {
  Resources resources(root);
  EXPECT_EQ(resources.Text("GameProfile").value_or(""), R"({"server_ip": "x"})");
  EXPECT_EQ(resources.Text("GameProfile.json").value_or(""), R"({"server_ip": "x"})");
  std::string reason;
  EXPECT_FALSE(resources.Text("Profiles", &reason));
  EXPECT_NE(reason.find("Profiles"), std::string::npos) << reason;
  EXPECT_FALSE(resources.Bytes("GameProfile"));  // bytes are read from exactly the file named
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheFolderAreRefused) {
  Resources resources(root);
  // "art/../GameProfile" would end up inside the folder and is refused all the same. The explicit
  // length of 17 keeps the embedded null and the 5 characters after it; without it the string
  // would end at "GameProfile", which is a valid name.
  const std::string refused[] = {
      "../outside/secret.txt", "/etc/passwd",  "art/../../outside/secret.txt",        "art/../GameProfile",
      "art\\kit.svg",          "escape.txt",   std::string("GameProfile\0.json", 17), "",
      "./GameProfile",         "art//kit.svg",
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    std::string reason;
    EXPECT_FALSE(resources.Text(name, &reason));
    EXPECT_FALSE(resources.Sprite(name));
    EXPECT_FALSE(reason.empty());
  }
  std::string reason;
  // Nothing in this name looks wrong; only following the link shows where it leads, so the reason
  // must say so.
  resources.Text("escape.txt", &reason);
  EXPECT_NE(reason.find("outside the assets folder"), std::string::npos) << reason;
  EXPECT_TRUE(resources.Sprite("alias.png"));  // a link that stays inside is fine
}

TEST_F(ResourcesTest, SvgSpritesAreWholeDocumentsOrOneElement) {
  Resources resources(root);
  auto whole = resources.Sprite("art/kit");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->NativeSize(), glm::vec2(200, 100));
  auto gear = resources.Sprite("art/kit.svg#icon-gear");
  ASSERT_TRUE(gear);
  EXPECT_EQ(gear->NativeSize(), glm::vec2(40, 40));
  EXPECT_EQ(gear->Name(), "art/kit.svg#icon-gear");
  std::string reason;
  EXPECT_FALSE(resources.Sprite("art/kit#missing", &reason));
  EXPECT_NE(reason.find("missing"), std::string::npos) << reason;
  EXPECT_FALSE(resources.Sprite("art/pic#card"));  // a raster picture has no elements
  auto pic = resources.Sprite("art/pic");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->NativeSize(), glm::vec2(6, 3));
}

TEST_F(ResourcesTest, OneNameGivesOneObjectUntilReleased) {
  Resources resources(root);
  auto first = resources.Sprite("art/kit#card");
  EXPECT_EQ(resources.Sprite("art/kit#card"), first);
  // The name with and without its extension must lead to the same kept document.
  EXPECT_EQ(resources.Svg("art/kit"), resources.Svg("art/kit.svg"));
  EXPECT_EQ(resources.Audio("sounds/quiet"), resources.Audio("sounds/quiet"));
  const engine::Sprite* address = first.get();
  resources.ReleaseUnused();
  EXPECT_EQ(resources.Sprite("art/kit#card").get(), address);  // still held here, so still kept
  // Once this reference is gone the sprite is free to be dropped. The test asks only that the name
  // loads again, not for a new address, because the allocator may hand out the old one.
  first.reset();
  resources.ReleaseUnused();
  auto again = resources.Sprite("art/kit#card");
  ASSERT_TRUE(again);
}

TEST_F(ResourcesTest, ConcurrentLoadsOfOneNameShareTheResult) {
  Resources resources(root);
  // Sized before the threads start: each thread writes only its own element and the vector never
  // reallocates, so no lock is needed.
  std::vector<engine::SpriteRef> got(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < got.size(); ++i) {
    threads.emplace_back([&resources, &got, i] { got[i] = resources.Sprite("critters/ladybird?seat=red"); });
  }
  // Joining first makes the threads' writes visible to the checks below.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(got[0]);
  for (const auto& sprite : got) EXPECT_EQ(sprite, got[0]);
}

TEST_F(ResourcesTest, AVariantRecoloursThroughTheArtsOwnStylesheet) {
  Resources resources(root);
  auto pixel = [](const engine::SpriteRef& sprite) {
    auto bitmap = sprite->Raster({8, 8});
    // Row 4 and column 4 at 4 bytes a pixel: a point near the middle of the 8 by 8 raster, away
    // from any soft edge.
    const std::uint8_t* p = bitmap->Row(4) + 4 * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  auto plain = resources.Sprite("critters/ladybird");
  auto red = resources.Sprite("critters/ladybird?seat=red");
  ASSERT_TRUE(plain && red);
  EXPECT_EQ(pixel(plain), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(red), (std::vector<int>{255, 0, 0}));
  // The variant has a document of its own, so recolouring it leaves the plain one unchanged.
  EXPECT_NE(resources.Svg("critters/ladybird"), resources.Svg("critters/ladybird?seat=red"));
  // A variant needs a value after the key, and the value may not contain markup characters.
  EXPECT_FALSE(resources.Sprite("critters/ladybird?seat"));
  EXPECT_FALSE(resources.Sprite("critters/ladybird?seat=<b>"));
}

TEST_F(ResourcesTest, SpritesFromBytesRefuseWhatIsCorruptOrHuge) {
  std::string png = GreenPng(5, 5);
  auto sprite = Resources::SpriteFromBytes("avatar", png);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize(), glm::vec2(5, 5));
  EXPECT_TRUE(Resources::SpriteFromBytes("drawing", kKit));
  // The huge picture carries a valid checksum, so it has to be refused for its size: 100000 by
  // 100000 pixels at 4 bytes each would take 40 GB.
  const std::pair<const char*, std::string> refused[] = {
      {"truncated", png.substr(0, png.size() / 2)},
      {"huge", PngClaiming(100000, 100000)},
      {"not a picture", "hello"},
      {"empty", ""},
      {"broken svg", "<svg><rect"},
  };
  for (const auto& [what, bytes] : refused) {
    SCOPED_TRACE(what);
    std::string reason;
    EXPECT_FALSE(Resources::SpriteFromBytes("x", bytes, &reason));
    EXPECT_FALSE(reason.empty());
  }
}

TEST_F(ResourcesTest, SoundsDecodeByName) {
  Resources resources(root);
  auto clip = resources.Audio("sounds/quiet");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "sounds/quiet");
  // 4410 samples at 44100 a second.
  EXPECT_NEAR(clip->Length(), 0.1, 1e-6);
  // Just the 12 bytes of a RIFF header, with neither a format nor a data chunk behind them.
  Write("sounds/broken.wav", "RIFF....WAVE");
  EXPECT_FALSE(resources.Audio("sounds/broken"));
}

TEST_F(ResourcesTest, FiguresLoadWithTheDocumentBesideThem) {
  // The circle inside defs is defined but not drawn, which the "figures/defined" case below
  // depends on.
  constexpr std::string_view kDotSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10">
    <circle id="dot" r="4"/><defs><circle id="hidden" r="1"/></defs></svg>)";
  Write("figures/dot.svg", kDotSvg);
  Write("figures/dot.json",
        R"({"svg": "dot.svg", "bones": [{"name": "root"}], "parts": [{"name": "dot", "bone": "root"}]})");
  Resources resources(root);
  auto dot = resources.Figure("figures/dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->Name(), "figures/dot");
  ASSERT_TRUE(dot->Document());
  // The figure's area comes from the viewBox, which runs from -5 over a width of 10.
  EXPECT_EQ(dot->Area().width, 10);
  EXPECT_EQ(resources.Figure("figures/dot"), dot);  // kept once loaded

  // A variant shares the figure's bones and parts, over its own document recoloured by class.
  auto red = resources.Figure("figures/dot?seat=red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->Name(), "figures/dot?seat=red");
  EXPECT_EQ(red->Parts().size(), dot->Parts().size());
  EXPECT_NE(red->Document(), dot->Document());
  // The variant's document is the one kept under the SVG's own name with the same variant, so it
  // is not loaded twice.
  EXPECT_EQ(resources.Svg("figures/dot.svg?seat=red"), red->Document());

  Write("figures/bare.json", R"({"bones": [{"name": "root"}]})");
  // The svg name is taken relative to the figure's own folder, so the error speaks of
  // "figures/nowhere.svg".
  Write("figures/lost.json", R"({"svg": "nowhere.svg", "bones": [{"name": "root"}]})");
  // From the figures folder, two steps up leave the assets folder, so a path inside a figure file
  // is held to the same limit as a requested name.
  Write("figures/away.json", R"({"svg": "../../outside/secret.txt", "bones": [{"name": "root"}]})");
  Write("figures/defined.json",
        R"({"svg": "dot.svg", "bones": [{"name": "root"}], "parts": [{"name": "hidden", "bone": "root"}]})");
  // Each case expects its own message, so a figure refused for a different reason fails the test.
  const std::pair<const char*, const char*> refused[] = {
      {"figures/bare", "names no \"svg\""},
      {"figures/lost", "no resource is named 'figures/nowhere.svg'"},
      {"figures/away", "does not name a file inside the assets folder"},
      {"figures/defined", "figure 'figures/defined': part 'hidden': the document draws no element 'hidden'"},
      {"figures/none", "no resource is named 'figures/none'"},
  };
  for (const auto& [name, error] : refused) {
    std::string reason;
    EXPECT_FALSE(resources.Figure(name, &reason)) << name;
    EXPECT_NE(reason.find(error), std::string::npos) << reason;
  }
}

}  // namespace
