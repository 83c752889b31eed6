/*
 * Gives the rules and the seats their shared enums, each with a zero for none or unknown, and
 * pairs each with a table of printable names. A table is indexed by the enum's numeric value, so
 * the values must run from zero without gaps and change together with their table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kestrune::Ludo::Gameplay {

enum class GameType : std::uint8_t { Unknown = 0, Classic = 1, Master = 2, Quick = 3 };
enum class Corner : std::uint8_t { None = 0, BottomLeft = 1, BottomRight = 2, TopRight = 3, TopLeft = 4 };
enum class Team : std::uint8_t { None = 0, One = 1, Two = 2, Three = 3, Four = 4 };
enum class PlayerType : std::int32_t { Unknown = 0, Local = 1, Remote = 2, Bot = 3, Native = 4 };

}  // namespace Kestrune::Ludo::Gameplay

namespace engine {
// Left undefined, so asking for the names of an enum without a specialization fails to compile.
template <class E>
struct EnumNames;
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::GameType> {
  // Master is 2, so names[2] reads "Master".
  static constexpr std::array<std::string_view, 4> names = {"Unknown", "Classic", "Master", "Quick"};
};
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::Corner> {
  static constexpr std::array<std::string_view, 5> names = {"None", "BottomLeft", "BottomRight", "TopRight", "TopLeft"};
};
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::Team> {
  static constexpr std::array<std::string_view, 5> names = {"None", "One", "Two", "Three", "Four"};
};
template <>
struct EnumNames<Kestrune::Ludo::Gameplay::PlayerType> {
  static constexpr std::array<std::string_view, 5> names = {"Unknown", "Local", "Remote", "Bot", "Native"};
};
}  // namespace engine
