#include <gtest/gtest.h>
#include <pango/pangocairo.h>

namespace {

// Pango keeps its font map, with every font it matched, per thread until the thread ends; the main
// thread never ends before the leak check runs, so the tests let go of it themselves.
class FontMapTeardown : public ::testing::Environment {
 public:
  void TearDown() override { pango_cairo_font_map_set_default(nullptr); }
};

const ::testing::Environment* const kFontMapTeardown = ::testing::AddGlobalTestEnvironment(new FontMapTeardown);

}  // namespace
