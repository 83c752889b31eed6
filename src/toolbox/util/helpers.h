#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/random/well512.h"

namespace Kestrune::ToolBox::Common::Utilities {

using Random = platform::random::Well512;

// Applications this device can start by package id. A desktop build knows none unless one is
// registered; the check below answers from here.
struct InstalledApps {
  std::map<std::string, std::function<void()>, std::less<>> launchers;
};

class Helpers {
 public:
  static constexpr std::string_view RandomStringPool = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view NumericStringPool = "0123456789";

  // The device's shared generator, seeded with the Unix time in seconds when first used.
  static Random& getRNG();
  static int Range(Random& rng, int min, int max);  // both ends included
  static double Range(Random& rng, double min, double max);
  static float Range(Random& rng, float min, float max);
  static std::int64_t Range(Random& rng, std::int64_t min, std::int64_t max);

  static std::string getNumericString(int length);
  static std::string getRandomString(int length);

  static std::int32_t getUnixEpochTimestamp();
  static std::int64_t getUnixEpochTimestampMS();

  // Replaces every \uXXXX by its character; surrogate pairs join, a lone half becomes U+FFFD.
  static std::string decodeUnicode(std::string_view text);

  // Stable across runs on one device.
  static std::string getDeviceUniqueIdentifier();

  static bool isAppInstalled(std::string_view bundleId, bool launchIfFound, float launchDelayInSecs);
};

}  // namespace Kestrune::ToolBox::Common::Utilities
