// tumbleyard-tour: the whole game in a real window, driven by taps from its first frame through
// every screen it can reach, with a picture of each.
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "tour/stored_language.h"
#include "tour/tour_device.h"
#include "tour/tour_options.h"
#include "tour/tour_run.h"
#include "tour/tour_stops.h"

namespace {

int Fail(const std::string& line) {
  std::cerr << "tumbleyard-tour: " << line << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = tour::ParseTourOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  // Without a display the window is drawn offscreen; the game's files are the ones it was built from.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("TUMBLEYARD_ASSETS", TUMBLEYARD_ASSETS_DIR, 0);
  setenv("TUMBLEYARD_CONTENT", TUMBLEYARD_CONTENT_DIR, 0);

  std::error_code failure;
  std::filesystem::create_directories(options->out, failure);
  if (failure) return Fail("--out " + options->out.string() + ": " + failure.message());

  std::string error;
  auto device = tour::TourDevice::Open(options->windowSize, error);
  if (!device) return Fail(error);
  if (!options->language.empty()) {
    if (!tour::StoreLanguage(*device, options->language, error)) return Fail(error);
    device->Restart();
  }
  if (!device->StartGame(error)) return Fail(error);
  if (!tour::RunTour(*device, tour::TourStops(), options->out, error)) return Fail(error);
  if (!options->language.empty() && !tour::GameSpeaks(*device, options->language)) {
    return Fail("the game did not start in " + options->language);
  }
  return 0;
}
