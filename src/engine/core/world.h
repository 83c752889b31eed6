#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/display.h"
#include "engine/core/http_transport.h"
#include "engine/core/room_transport.h"

namespace engine {

// Everything a device has of the outside world, handed to its runtime. A test hands in a manual clock
// and no display; the game hands in the real ones.
struct World {
  // Who the program is: names it to servers and in logs, and the local store's passphrase derives
  // from the identifier, so a build can change it without touching code.
  std::string applicationId = "com.tumbleyard.game";
  std::string applicationVersion = "0.1.0";
  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  std::uint64_t seed = 0;
  std::shared_ptr<Display> display;      // none: nothing is drawn, everything else runs
  std::shared_ptr<AudioOutput> audio;    // none: silence, with the same timing
  std::shared_ptr<HttpTransport> http;   // none: every request fails at once
  std::shared_ptr<RoomTransport> rooms;  // none: the room service cannot be reached
  std::filesystem::path assetsFolder;    // what ships with the game
  std::filesystem::path dataFolder;      // what this device keeps between runs
};

}  // namespace engine
