/*
 * Renders small SVG documents to bitmaps and probes regions of pixels to check drawing, element
 * lookup, stylesheets, idle release, input limits and isolation from outside files. Probed boxes
 * keep clear of the edges of shapes, so antialiasing does not matter. An element can be drawn
 * cropped to its own bounds with RenderElement, or at its place within a chosen area with
 * RenderInPlace. The isolation tests put a picture and a stylesheet on disk and watch both for
 * being opened while documents that refer to them are loaded and drawn.
 */
#include "engine/gfx/svg_document.h"

#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/bitmap_probe_test.h"

namespace engine::gfx {
namespace {

// A red bar on the left, a blue dot on the right, and a figure drawn around the origin in <defs>,
// as the art kit draws its critters.
constexpr std::string_view kScene =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <style>.seat-green { color: #00FF00; }</style>
  <defs>
    <g id="bug-body"><circle r="20" fill="currentColor"/></g>
    <g id="bug-eye"><circle cx="10" cy="-10" r="4" fill="#000000"/></g>
  </defs>
  <rect id="bar" x="0" y="0" width="50" height="50" fill="#FF0000"/>
  <circle id="dot" cx="75" cy="25" r="10" fill="#0000FF"/>
  <rect id="glass" x="88" y="40" width="10" height="10" fill="#FF0000" fill-opacity="0.5"/>
</svg>)svg";

// Uses EXPECT because ASSERT cannot leave a function that returns a value. The document is moved
// out of the load result.
SvgDocument LoadOrFail(std::string_view bytes, std::string_view stylesheet = {}) {
  LoadedSvg loaded = SvgDocument::Load(bytes, stylesheet);
  EXPECT_TRUE(loaded.document) << loaded.error;
  return std::move(*loaded.document);
}

TEST(SvgDocument, RendersTheWholeDocumentInStraightAlpha) {
  const SvgDocument svg = LoadOrFail(kScene);
  EXPECT_EQ(svg.ViewBox(), (Rect{0, 0, 100, 50}));
  // Twice the viewBox, so a unit is 2 px: the dot at (75, 25) with radius 10 is centred on (150,
  // 50) with radius 20, and the glass covers 176 to 196 across.
  const auto bitmap = svg.Render(200, 100);
  ASSERT_TRUE(bitmap);
  EXPECT_TRUE(RegionIs(*bitmap, {10, 10, 60, 60}, Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(RegionIs(*bitmap, {140, 40, 20, 20}, Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(RegionIs(*bitmap, {178, 82, 16, 16}, Rgba{255, 0, 0, 128}));
  EXPECT_TRUE(RegionIs(*bitmap, {105, 2, 90, 10}, Rgba{0, 0, 0, 0}));
}

TEST(SvgDocument, ElementsByIdCroppedOrInPlace) {
  const SvgDocument svg = LoadOrFail(kScene);
  EXPECT_TRUE(svg.HasElement("dot"));
  EXPECT_FALSE(svg.HasElement("nothing"));
  EXPECT_FALSE(svg.HasElement(""));
  const auto bounds = svg.ElementBounds("dot");
  ASSERT_TRUE(bounds);
  EXPECT_NEAR(bounds->x, 65, 0.5);
  EXPECT_NEAR(bounds->width, 20, 0.5);

  // Cropped to its bounds, the dot of 20 units fills all 40 px.
  const auto icon = svg.RenderElement("dot", 40, 40);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(RegionIs(*icon, {12, 12, 16, 16}, Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(RegionIs(*icon, {0, 0, 3, 3}, Rgba{0, 0, 0, 0}));  // outside the circle, inside its bounds

  // The right half of the document: the dot is at its centre and the bar is not drawn.
  const auto placed = svg.RenderInPlace("dot", {50, 0, 50, 50}, 100, 100);
  ASSERT_TRUE(placed);
  // Within the area the dot sits at (25, 25), which 2 px a unit turns into (50, 50). Its left edge
  // is at 30, clear of the strip probed next.
  EXPECT_TRUE(RegionIs(*placed, {40, 40, 20, 20}, Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(RegionIs(*placed, {0, 0, 20, 100}, Rgba{0, 0, 0, 0}));

  EXPECT_FALSE(svg.RenderElement("nothing", 10, 10));
  EXPECT_FALSE(svg.ElementBounds("nothing"));
}

// A figure's own file: its parts drawn around the shared origin, which the viewBox centres.
constexpr std::string_view kFigure = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-25 -25 50 50">
  <g id="bug-body"><circle r="20" fill="currentColor" stroke-width="2"/></g>
  <g id="bug-eye" transform="translate(10 -10)"><circle r="4" fill="#000000"/></g>
</svg>)svg";

TEST(SvgDocument, FigurePartsShareTheirOrigin) {
  // The sheet sets color on the root, and the body's currentColor picks it up.
  const SvgDocument svg = LoadOrFail(kFigure, "svg { color: #3A82EE; }");
  const Rect area{-25, -25, 50, 50};  // 2 px a unit below
  // The area starts at -25, so the shared origin lands on (50, 50) and the eye on (70, 30) with a
  // radius of 8 px.
  const auto body = svg.RenderInPlace("bug-body", area, 100, 100);
  const auto eye = svg.RenderInPlace("bug-eye", area, 100, 100);
  ASSERT_TRUE(body && eye);
  EXPECT_TRUE(RegionIs(*body, {40, 40, 20, 20}, Rgba{0x3a, 0x82, 0xee, 255}));
  EXPECT_TRUE(RegionIs(*eye, {66, 26, 8, 8}, Rgba{0, 0, 0, 255}));  // (10, -10) from the origin
  EXPECT_TRUE(RegionIs(*eye, {40, 40, 20, 20}, Rgba{0, 0, 0, 0}));
  const auto eyeBounds = svg.ElementBounds("bug-eye");
  ASSERT_TRUE(eyeBounds);
  // Centre minus radius, 10 - 4 = 6 and -10 - 4 = -14, so the bounds include the group's
  // transform.
  EXPECT_NEAR(eyeBounds->x, 6, 0.5);
  EXPECT_NEAR(eyeBounds->y, -14, 0.5);
}

// An idle document goes back to its bytes; parsed again, with its stylesheet, it draws as before.
TEST(SvgDocument, LetGoWhenIdleAndParsedAgainTheSame) {
  const SvgDocument svg = LoadOrFail(kFigure, "svg { color: #3A82EE; }");
  const Rect area{-25, -25, 50, 50};
  const auto before = svg.RenderInPlace("bug-body", area, 100, 100);
  ASSERT_TRUE(before);
  // The first call after a use only notes that the document was in use; a second with no use in
  // between lets the parsed form go.
  EXPECT_FALSE(svg.ReleaseIfIdle()) << "used since the last call";
  EXPECT_TRUE(svg.ReleaseIfIdle());
  EXPECT_FALSE(svg.IsParsed());
  EXPECT_FALSE(svg.ReleaseIfIdle()) << "nothing left to let go";

  const auto after = svg.RenderInPlace("bug-body", area, 100, 100);
  ASSERT_TRUE(after);
  EXPECT_TRUE(svg.IsParsed());
  // Compared byte for byte, without a tolerance: parsing again must not change a single pixel.
  EXPECT_EQ(after->pixels, before->pixels);
  EXPECT_TRUE(RegionIs(*after, {40, 40, 20, 20}, Rgba{0x3a, 0x82, 0xee, 255}));
  EXPECT_FALSE(svg.ReleaseIfIdle());
  EXPECT_TRUE(svg.ReleaseIfIdle());
  EXPECT_TRUE(svg.ElementBounds("bug-eye")) << "a query parses it again too";
}

TEST(SvgDocument, DefinedOnlyElementsHaveASizeButNoPlace) {
  const SvgDocument svg = LoadOrFail(kScene);
  // The eye is in defs, so it has no bounds in the document and cannot be drawn in place. Its size
  // is still known, twice the radius of 4, and it can be drawn cropped.
  EXPECT_FALSE(svg.ElementBounds("bug-eye"));
  EXPECT_FALSE(svg.RenderInPlace("bug-eye", {-25, -25, 50, 50}, 100, 100));
  EXPECT_EQ(svg.ElementSize("bug-eye"), (Size{8, 8}));
  EXPECT_TRUE(svg.RenderElement("bug-eye", 8, 8));
}

TEST(SvgDocument, StylesheetRecoloursAFreshDocument) {
  struct Case {
    std::string_view stylesheet;
    Rgba expected;
  };
  const Case cases[] = {
      {"", Rgba{0, 0, 0, 255}},  // currentColor defaults to black
      {"svg { color: #E8473F; }", Rgba{0xe8, 0x47, 0x3f, 255}},
      {"#bug-body { color: #FFC72E; }", Rgba{0xff, 0xc7, 0x2e, 255}},
      {"#dot { fill: #00FF00 !important; }", Rgba{0, 0, 0, 255}},  // touches another element only
  };
  for (const Case& c : cases) {
    const SvgDocument svg = LoadOrFail(kScene, c.stylesheet);
    // The circle of radius 20 fills the image at one pixel a unit, so the 12 px box at its centre
    // sees nothing but the fill.
    const auto body = svg.RenderElement("bug-body", 40, 40);
    ASSERT_TRUE(body);
    EXPECT_TRUE(RegionIs(*body, {14, 14, 12, 12}, c.expected)) << c.stylesheet;
  }
  // The sheet that left the body black does recolour the dot, which shows that the rule was
  // applied.
  const SvgDocument overridden = LoadOrFail(kScene, "#dot { fill: #00FF00 !important; }");
  EXPECT_TRUE(RegionIs(*overridden.RenderElement("dot", 20, 20), {7, 7, 6, 6}, Rgba{0, 255, 0, 255}));
}

// Input is refused when it is empty, cut off, not XML or over the byte limit, and so is a
// stylesheet that is not UTF-8, in which the byte 0xff cannot occur.
TEST(SvgDocument, RefusesBadInputAndSillySizes) {
  EXPECT_FALSE(SvgDocument::Load("").document);
  EXPECT_FALSE(SvgDocument::Load("<svg xmlns='http://www.w3.org/2000/svg'><rect").document);
  EXPECT_FALSE(SvgDocument::Load("not xml at all").document);
  EXPECT_FALSE(SvgDocument::Load(kScene, {}, SvgLimits{.maxBytes = 100}).document);
  EXPECT_FALSE(SvgDocument::Load(kScene, "svg { color: \xff; }").document);

  const SvgDocument svg = LoadOrFail(kScene);
  // A side of zero, below zero or too large gives no bitmap, and neither does an area without
  // width.
  EXPECT_FALSE(svg.Render(0, 10));
  EXPECT_FALSE(svg.Render(10, -1));
  EXPECT_FALSE(svg.Render(100000, 10));
  EXPECT_FALSE(svg.RenderInPlace("dot", {0, 0, 0, 10}, 10, 10));
}

// Watches one file for being opened or read.
class OpenWatch {
 public:
  // Non-blocking, so that a read with no event pending returns at once with -1 instead of hanging
  // the test. What happened to the file before this point is not seen.
  explicit OpenWatch(const std::filesystem::path& path) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_ACCESS);
  }
  ~OpenWatch() { close(fd_); }
  // Reading takes the pending events out of the queue, so a second call reports only what happened
  // since the first.
  bool Touched() const {
    char buffer[4096];
    return read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
};

class SvgIsolation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("svg-isolation-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    png_ = folder_ / "red.png";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, png_.c_str());
    cairo_surface_destroy(surface);
    css_ = folder_ / "red.css";
    // The temporary stream closes at the end of the statement, so the rule is on disk before a
    // test starts. Where it applies, it turns a rect red.
    std::ofstream(css_) << "rect { fill: #FF0000 !important; }";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Embeds the same red picture in the reference itself. The encoded string belongs to the caller
  // and has to be freed with g_free.
  std::string DataUri() const {
    std::ifstream in(png_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string uri = std::string("data:image/png;base64,") + base64;
    g_free(base64);
    return uri;
  }

  // Declares the xlink namespace too, which the xlink:href case needs.
  static std::string Picture(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' "
           "height='20' viewBox='0 0 20 20'>" +
           body + "</svg>";
  }

  std::filesystem::path folder_;
  std::filesystem::path png_;
  std::filesystem::path css_;
};

TEST_F(SvgIsolation, OutsideReferencesLoadNothing) {
  const std::string fileUri = "file://" + png_.string();
  // The rect in the stylesheet case has no fill of its own, so only the imported rule could make
  // it visible.
  const std::string outside[] = {
      Picture("<image href='" + fileUri + "' width='20' height='20'/>"),
      Picture("<image xlink:href='" + png_.string() + "' width='20' height='20'/>"),
      Picture("<image href='red.png' width='20' height='20'/>"),
      Picture("<style>@import url(file://" + css_.string() + ");</style><rect width='20' height='20' fill='none'/>"),
      Picture("<image href='http://127.0.0.1:9/red.png' width='20' height='20'/>"),
  };
  for (const std::string& bytes : outside) {
    // Made afresh for each document, so no event carries over from the last one, and before
    // loading, since a reference could be followed while parsing as well as while drawing.
    const OpenWatch pngWatch(png_);
    const OpenWatch cssWatch(css_);
    LoadedSvg loaded = SvgDocument::Load(bytes);
    // Refusing the document outright is as good an outcome as drawing it blank.
    if (loaded.document) {
      const auto bitmap = loaded.document->Render(20, 20);
      ASSERT_TRUE(bitmap);
      EXPECT_TRUE(RegionIs(*bitmap, {0, 0, 20, 20}, Rgba{0, 0, 0, 0})) << bytes;
    }
    EXPECT_FALSE(pngWatch.Touched()) << bytes;
    EXPECT_FALSE(cssWatch.Touched()) << bytes;
  }
}

TEST_F(SvgIsolation, EmbeddedPicturesStillWork) {
  const OpenWatch watch(png_);
  std::ifstream(png_).get();
  EXPECT_TRUE(watch.Touched());  // the watch itself sees a read

  const SvgDocument svg = LoadOrFail(Picture("<image href='" + DataUri() + "' width='20' height='20'/>"));
  const auto bitmap = svg.Render(20, 20);
  ASSERT_TRUE(bitmap);
  // Stays 4 px off the edges, where scaling the picture from 4 to 20 px may soften the colour.
  EXPECT_TRUE(RegionIs(*bitmap, {4, 4, 12, 12}, Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::gfx
