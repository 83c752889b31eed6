#include "toolbox/util/helpers.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/runtime.h"
#include "platform/device/device_identity.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::ToolBox::Common::Utilities {

using Logger::Log;
using Timer::TimerManager;

namespace {

struct SharedRandom {
  std::optional<Random> generator;
};

std::string DrawFrom(std::string_view pool, int length) {
  std::string text;
  Random& rng = Helpers::getRNG();
  for (int i = 0; i < length; ++i) text += pool[static_cast<std::size_t>(rng.Next(static_cast<int>(pool.size())))];
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of a \uXXXX escape at `at`, or nothing.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  char32_t unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    int digit = HexValue(text[i]);
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<char32_t>(digit);
  }
  return unit;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Random& Helpers::getRNG() {
  auto& shared = engine::Runtime::Current().Local<SharedRandom>();
  // The clock alone would give two devices started in the same second the same draws (guest names,
  // bot picks); the device's own entropy keeps them apart.
  if (!shared.generator) {
    shared.generator.emplace(static_cast<std::uint32_t>(getUnixEpochTimestamp()) ^
                             static_cast<std::uint32_t>(engine::Runtime::Current().Random()()));
  }
  return *shared.generator;
}

int Helpers::Range(Random& rng, int min, int max) {
  // The generator takes an exclusive end, which the largest int has none of.
  if (max == std::numeric_limits<int>::max()) {
    return static_cast<int>(Range(rng, std::int64_t{min}, std::int64_t{max}));
  }
  return rng.Next(min, max + 1);
}

double Helpers::Range(Random& rng, double min, double max) { return min + (max - min) * rng.NextDouble(); }

float Helpers::Range(Random& rng, float min, float max) {
  return static_cast<float>(Range(rng, static_cast<double>(min), static_cast<double>(max)));
}

std::int64_t Helpers::Range(Random& rng, std::int64_t min, std::int64_t max) {
  // The whole sum is taken in double precision and rounded half to even. The span is a double too,
  // since max - min can overflow 64 bits, and a sum rounded past either end is held at it.
  const double low = static_cast<double>(min);
  const double rounded = std::nearbyint(low + (static_cast<double>(max) - low) * rng.NextDouble());
  if (rounded <= low) return min;
  if (rounded >= static_cast<double>(max)) return max;
  return static_cast<std::int64_t>(rounded);
}

std::string Helpers::getNumericString(int length) { return DrawFrom(NumericStringPool, length); }

std::string Helpers::getRandomString(int length) { return DrawFrom(RandomStringPool, length); }

std::int32_t Helpers::getUnixEpochTimestamp() {
  std::int64_t milliseconds = engine::Runtime::Current().GetWorld().clock->UtcMilliseconds();
  std::int64_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
  return static_cast<std::int32_t>(seconds);
}

std::int64_t Helpers::getUnixEpochTimestampMS() {
  return engine::Runtime::Current().GetWorld().clock->UtcMilliseconds();
}

std::string Helpers::decodeUnicode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto unit = EscapeAt(text, i);
    if (!unit) {
      out += text[i++];
      continue;
    }
    i += 6;
    char32_t code = *unit;
    if (IsHighSurrogate(code)) {
      auto low = EscapeAt(text, i);
      if (low && IsLowSurrogate(*low)) {
        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        i += 6;
      } else {
        code = 0xFFFD;
      }
    } else if (IsLowSurrogate(code)) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
  return out;
}

std::string Helpers::getDeviceUniqueIdentifier() {
  return platform::device::DeviceIdentity(engine::Runtime::Current().GetWorld().dataFolder);
}

bool Helpers::isAppInstalled(std::string_view bundleId, bool launchIfFound, float launchDelayInSecs) {
  if (bundleId.empty()) return false;
  auto& apps = engine::Runtime::Current().Local<InstalledApps>();
  auto found = apps.launchers.find(bundleId);
  if (found == apps.launchers.end()) {
    Log::Info("HELPERS: isAppInstalled: {0}: Not found!", bundleId);
    return false;
  }
  Log::Info("HELPERS: isAppInstalled: {0}: Found!", bundleId);
  if (!launchIfFound) return true;
  std::string id(bundleId);
  auto launch = [id](std::int64_t, const std::any&) {
    auto& launchers = engine::Runtime::Current().Local<InstalledApps>().launchers;
    auto app = launchers.find(id);
    if (app == launchers.end()) {
      Log::Error("HELPERS: isAppInstalled: {0}: Launch failed => {1}", id, "no longer installed");
      return;
    }
    app->second();
  };
  std::int64_t timer = TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME,
                                              std::max(launchDelayInSecs, 0.1f), std::any(), launch);
  if (timer < 0) Log::Info("HELPERS: isAppInstalled: {0}: {1}", bundleId, "the launch could not be scheduled");
  return true;
}

}  // namespace Kestrune::ToolBox::Common::Utilities
