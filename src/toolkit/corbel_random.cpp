#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <random>

#include "engine/core/engine.h"
#include "toolkit/corbel.h"
#include "toolkit/diagnostics/stack_trace.h"

namespace CorbelEngine {
namespace {

float Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(engine::Runtime::Current().Random());
}

int Uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine::Runtime::Current().Random());
}

// One byte from two hexadecimal digits, blanks around them allowed.
bool ParsePair(std::string_view pair, unsigned& value) {
  while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.front())) != 0) {
    pair.remove_prefix(1);
  }
  while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.back())) != 0) {
    pair.remove_suffix(1);
  }
  const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  return !pair.empty() && error == std::errc{} && end == pair.data() + pair.size();
}

}  // namespace

// Three draws: an opaque colour takes none for its alpha, which keeps the seeded stream of draws as it is.
engine::gfx::Color Corbel::RandomColor() {
  engine::gfx::Color color;
  color.r = Uniform(0.0f, 1.0f);
  color.g = Uniform(0.0f, 1.0f);
  color.b = Uniform(0.0f, 1.0f);
  color.a = 1;
  return color;
}

engine::gfx::Color Corbel::RandomColor(float maxR, float maxG, float maxB, float minA) {
  engine::gfx::Color color;
  color.r = Uniform(0.0f, maxR);
  color.g = Uniform(0.0f, maxG);
  color.b = Uniform(0.0f, maxB);
  color.a = Uniform(minA, 1.0f);
  return color;
}

int Corbel::RandomNumberLessValue(int min, int max, int prohibedValue) {
  if (min == max && max == prohibedValue) {
    return 0;
  }
  int drawn = prohibedValue;
  while (drawn == prohibedValue) {
    drawn = Uniform(min, max);
  }
  return drawn;
}

int Corbel::RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues) {
  if (min >= max) {
    return 0;
  }
  bool anyAllowed = false;
  for (int value = min; value <= max && !anyAllowed; ++value) {
    anyAllowed = std::find(prohibedValues.begin(), prohibedValues.end(), value) == prohibedValues.end();
  }
  if (!anyAllowed) {
    Utils::Debugger::LogError("The prohibed values list contains all number in the given range.");
    return 0;
  }
  int drawn = 0;
  do {
    drawn = Uniform(min, max);
  } while (std::find(prohibedValues.begin(), prohibedValues.end(), drawn) != prohibedValues.end());
  return drawn;
}

engine::gfx::Color Corbel::HexToColor(std::string_view hex) {
  std::string digits;
  for (const char c : hex) {
    if (c != '#') {
      digits += c;
    }
  }
  // Unsigned, so that a minus sign fails the parse instead of giving a channel below zero.
  unsigned channels[3] = {0, 0, 0};
  bool parsed = digits.size() >= 6;
  for (std::size_t i = 0; parsed && i < 3; ++i) {
    parsed = ParsePair(std::string_view(digits).substr(i * 2, 2), channels[i]);
  }
  if (!parsed) {
    // The section is named here, not at a flush: the toolkit's console has no buffer.
    Diagnostics::StackSymbols symbols;
    Utils::Debugger::LogError("{0} is not a hexadecimal color{1}", Instance().Owner(), digits,
                              symbols.Section(Diagnostics::CaptureStack(0)));
    return {0, 0, 0, 1};
  }
  constexpr float kByte = 255.0f;
  return {static_cast<float>(channels[0]) / kByte, static_cast<float>(channels[1]) / kByte,
          static_cast<float>(channels[2]) / kByte, 1};
}

float Corbel::TestPerformance(int iteration, const Action& task) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < iteration; ++i) {
    task();
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<float>(elapsed.count());
}

}  // namespace CorbelEngine
