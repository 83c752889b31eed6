/*
 * Numbers the kinds of ad and the networks, and gives each value its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/field_codec.h"

namespace Kestrune::ToolBox::Ads {

enum class AdType : std::int32_t { UNKNOWN = 0, REWARDED = 1, INTERSTITIAL = 2 };
enum class AdProviderType : std::int32_t { UNKNOWN = 0, CHARTBOOST = 1, ADCOLONY = 2 };

}  // namespace Kestrune::ToolBox::Ads

// Names stand in the order of the enum's numbers, so REWARDED = 1 is names[1]; a new enumerator
// needs its name at the matching position.
template <>
struct engine::EnumNames<Kestrune::ToolBox::Ads::AdType> {
  static constexpr std::array<std::string_view, 3> names = {"UNKNOWN", "REWARDED", "INTERSTITIAL"};
};
template <>
struct engine::EnumNames<Kestrune::ToolBox::Ads::AdProviderType> {
  static constexpr std::array<std::string_view, 3> names = {"UNKNOWN", "CHARTBOOST", "ADCOLONY"};
};
