#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kestrune::Tumbleyard {

// The shop tab an item is shown on.
enum class IAPType : std::int32_t { GOLD = 0, GEMS = 1, XP_BOOSTER = 2, NONE = 3 };

}  // namespace Kestrune::Tumbleyard

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<Kestrune::Tumbleyard::IAPType> {
  static constexpr std::array<std::string_view, 4> names = {"GOLD", "GEMS", "XP_BOOSTER", "NONE"};
};
}  // namespace engine
