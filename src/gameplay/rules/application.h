#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gameplay/rules/device_link.h"

namespace Kestrune::Ludo::Gameplay {

// The lobby mode a match was launched from.
enum class MatchMode : std::int32_t { Online = 0, Private = 1, Local = 2, Computer = 3 };

// The dice power-ups a seat may apply to its next roll.
enum class PowerUp : std::int16_t { None = 0, Even = 1, Odd = 2, High = 3, Low = 4 };

// What the rules and seats read of the application: the mode of the match being played and the
// character the device's user chose. The application registers itself for its device.
class IApplication {
 public:
  virtual ~IApplication() = default;
  virtual MatchMode CurrentGameType() const = 0;
  virtual std::int16_t SettingsTokenType() const = 0;
};

// The device's application, as it registered itself; none until it does.
class ApplicationLink : public DeviceLink<IApplication> {
 public:
  // Online when no application is registered.
  static MatchMode CurrentGameType();
  // Character 1 when no application is registered.
  static std::int16_t SettingsTokenType();
};

}  // namespace Kestrune::Ludo::Gameplay

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::MatchMode> {
  static constexpr std::array<std::string_view, 4> names = {"Online", "Private", "Local", "Computer"};
};
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::PowerUp> {
  static constexpr std::array<std::string_view, 5> names = {"None", "Even", "Odd", "High", "Low"};
};
}  // namespace engine
