/*
 * Turns a seed into a complete match plan and puts such a plan into words for a report. A single
 * generator feeds every draw in a fixed order, so the same seed and fault flag repeat the same
 * scenario with the same standard library. Adding, removing or moving a draw changes whatever is
 * drawn after it. Faults come last, so switching them on leaves a seed's mode, variation, seats
 * and devices as they were.
 */
#include "sim/scenario.h"

#include <array>
#include <random>

#include <fmt/format.h>

namespace sim {

namespace {

constexpr std::array kFrameRates{30.0, 45.0, 60.0, 90.0};
constexpr std::int64_t kLongestDelayMs = 300;

// Repeating a choice gives it more weight: two of four entries make it one chance in two. The
// index range is inclusive, hence size minus one, and the list must not be empty.
template <class T>
T Pick(std::mt19937_64& random, std::initializer_list<T> choices) {
  std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
  return *(choices.begin() + index(random));
}

double Between(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

DeviceSetup DeviceFor(std::mt19937_64& random, bool first) {
  DeviceSetup device;
  const std::int64_t low = std::uniform_int_distribution<std::int64_t>(0, kLongestDelayMs)(random);
  // Drawn from low upwards so that the pair is never inverted: a low of 120 gives a high between
  // 120 and 300.
  device.delays = {low, std::uniform_int_distribution<std::int64_t>(low, kLongestDelayMs)(random)};
  device.frameSeconds =
      1.0 / kFrameRates[std::uniform_int_distribution<std::size_t>(0, kFrameRates.size() - 1)(random)];
  // Tables are found by whoever presses Play within the time the first device takes to fill a seat.
  device.launchDelay = first ? 0.0 : Between(random, 0.0, 1.5);
  // Two players in five never dawdle; one in five lets pass every chance that may be dawdled over.
  device.dawdleChance = Pick(random, {0.0, 0.0, 0.1, 0.5, 1.0});
  device.reactionSeconds = Between(random, 0.1, 3.0);
  return device;
}

Fault FaultFor(std::mt19937_64& random, int devices) {
  Fault fault;
  fault.kind = Pick(random, {FaultKind::ShortDrop, FaultKind::ShortDrop, FaultKind::LongDrop, FaultKind::Quit});
  fault.moment = Pick(random, {FaultMoment::Seating, FaultMoment::AfterStart, FaultMoment::AfterStart,
                               FaultMoment::MidMove, FaultMoment::AfterKill});
  fault.device = std::uniform_int_distribution<int>(0, devices - 1)(random);
  // With one device the coin is not tossed at all, so the draws that follow use different numbers
  // than they would with several devices.
  fault.onMaster = devices > 1 && std::bernoulli_distribution(0.3)(random);
  fault.afterSeconds = Between(random, 0.0, 90.0);
  // A short drop ends before the second rejoin attempt; a long one outlasts them all.
  fault.outageSeconds = fault.kind == FaultKind::ShortDrop ? Between(random, 0.2, 5.0) : 60.0;
  return fault;
}

}  // namespace

Scenario ScenarioFor(std::uint64_t seed, bool withFaults) {
  std::mt19937_64 random(seed);
  Scenario scenario;
  scenario.seed = seed;
  scenario.mode = Pick(random, {Mode::Online, Mode::Online, Mode::Local, Mode::Computer});
  scenario.variation = Pick(random, {Variation::Classic, Variation::Master, Variation::Quick});
  scenario.seats = Pick(random, {2, 4});
  // An online match may have fewer devices than seats; the other modes run on exactly one.
  const int devices = scenario.mode == Mode::Online ? std::uniform_int_distribution<int>(1, scenario.seats)(random) : 1;
  for (int device = 0; device < devices; ++device) scenario.devices.push_back(DeviceFor(random, device == 0));
  if (withFaults) {
    // Now and then two at once: the same moment on two devices.
    const int count = Pick(random, {1, 1, 2});
    for (int index = 0; index < count; ++index) scenario.faults.push_back(FaultFor(random, devices));
    // Only the moment and the time are copied. Kind, device and outage stay as drawn for each
    // fault. This happens for about one faulted seed in six: a third draw two faults, and half of
    // those are aligned.
    if (count == 2 && std::bernoulli_distribution(0.5)(random)) {
      scenario.faults[1].moment = scenario.faults[0].moment;
      scenario.faults[1].afterSeconds = scenario.faults[0].afterSeconds;
    }
  }
  return scenario;
}

// The switches in these overloads have no default, so a compiler can warn when an enumerator is
// added without a name. The "?" is reached only by a value outside the enum.
const char* NameOf(Mode mode) {
  switch (mode) {
    case Mode::Online:
      return "Online";
    case Mode::Local:
      return "Local";
    case Mode::Computer:
      return "Computer";
  }
  return "?";
}

const char* NameOf(Variation variation) {
  switch (variation) {
    case Variation::Classic:
      return "Classic";
    case Variation::Master:
      return "Master";
    case Variation::Quick:
      return "Quick";
  }
  return "?";
}

const char* NameOf(FaultKind kind) {
  switch (kind) {
    case FaultKind::ShortDrop:
      return "short drop";
    case FaultKind::LongDrop:
      return "long drop";
    case FaultKind::Quit:
      return "quit";
  }
  return "?";
}

const char* NameOf(FaultMoment moment) {
  switch (moment) {
    case FaultMoment::Seating:
      return "while seating";
    case FaultMoment::AfterStart:
      return "in play";
    case FaultMoment::MidMove:
      return "mid-move";
    case FaultMoment::AfterKill:
      return "after a kill";
  }
  return "?";
}

// Gives, for example, "Online Quick 4 seats, 2 device(s); short drop mid-move on the master".
// Device numbers count from zero, and a fault on the master leaves its drawn number out.
std::string Describe(const Scenario& scenario) {
  std::string text = fmt::format("{} {} {} seats, {} device(s)", NameOf(scenario.mode), NameOf(scenario.variation),
                                 scenario.seats, scenario.devices.size());
  for (const Fault& fault : scenario.faults) {
    text += fmt::format("; {} {} on {}", NameOf(fault.kind), NameOf(fault.moment),
                        fault.onMaster ? std::string("the master") : fmt::format("device {}", fault.device));
  }
  return text;
}

}  // namespace sim
