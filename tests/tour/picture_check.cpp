// Checks what a tour left behind: a picture for every screen the tour saves, each a PNG of the
// window's size that shows something, not one flat colour or a few.
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "engine/gfx/image_decode.h"
#include "tour/tour_options.h"
#include "tour/tour_stops.h"

namespace {

// A screen has art and text on it; a blank or a cleared frame has a handful of colours at most.
constexpr std::size_t kFewestColours = 64;
constexpr int kGrid = 3;

std::string Problem(const std::filesystem::path& file, glm::ivec2 size) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "missing";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto decoded = engine::gfx::DecodeImage(bytes);
  if (!decoded.bitmap) return "not a picture: " + decoded.error;
  const engine::gfx::Bitmap& picture = *decoded.bitmap;
  if (picture.width != size.x || picture.height != size.y) {
    return "is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + ", not " +
           std::to_string(size.x) + "x" + std::to_string(size.y);
  }
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height; y += kGrid) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.width; x += kGrid) {
      const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
      colours.insert(pixel[0] | (pixel[1] << 8) | (pixel[2] << 16));
    }
  }
  if (colours.size() < kFewestColours) return "is blank (" + std::to_string(colours.size()) + " colours)";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tour_picture_check DIR WxH\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const auto size = tour::ParseWindowSize(argv[2]);
  if (!size) {
    std::cerr << "tour_picture_check: " << argv[2] << ": not a size of the form WxH\n";
    return 2;
  }
  int passed = 0;
  int failed = 0;
  std::set<std::string> names;
  for (const tour::Stop& stop : tour::TourStops()) {
    if (!stop.save) continue;
    const std::filesystem::path file = folder / (stop.PictureName() + ".png");
    // A second stop of the same name would leave only the later picture behind.
    const std::string problem = names.insert(stop.PictureName()).second ? Problem(file, *size) : "saved twice";
    if (problem.empty()) {
      ++passed;
      continue;
    }
    ++failed;
    std::cerr << file.string() << ": " << problem << "\n";
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 && passed > 0 ? 0 : 1;
}
