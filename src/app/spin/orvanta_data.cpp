/*
 * Reads the web service's JSON reply into optional bonus and reward parts and turns the reward
 * into the id of the slot to stop on. Parts that are absent or of the wrong type are left out or
 * defaulted; only a reply that is no JSON object fails as a whole.
 */
#include "app/spin/orvanta_data.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

constexpr std::string_view kBadLuckSlot = "0";

// Refuses 500.0, the string "500" and unsigned values above INT64_MAX, which would not fit the
// result.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
  if (value.is_number_integer() &&
      (!value.is_number_unsigned() || value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))) {
    return value.get<std::int64_t>();
  }
  return std::nullopt;
}

OrvantaData::RewardData RewardOf(const nlohmann::json& reward) {
  OrvantaData::RewardData data;
  if (const auto type = reward.find("type"); type != reward.end() && type->is_string()) data.Type = *type;
  if (const auto amount = reward.find("amount"); amount != reward.end()) {
    // The number 500 yields the text "500" and the value 500; the string "500" yields the same
    // text but no value.
    data.AmountText = amount->is_string() ? amount->get<std::string>() : amount->dump();
    data.AmountValue = WholeNumber(*amount);
  }
  return data;
}

}  // namespace

std::optional<OrvantaData> OrvantaData::Parse(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which the object test
  // below rejects.
  const auto root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  OrvantaData data;
  if (const auto bonus = root.find("bonus"); bonus != root.end() && bonus->is_object()) {
    BonusData read;
    if (const auto fb = bonus->find("fb"); fb != bonus->end()) read.FacebookBonus = WholeNumber(*fb).value_or(0);
    data.Bonus = read;
  }
  if (const auto reward = root.find("reward"); reward != root.end() && reward->is_object()) {
    data.SpinReward = RewardOf(*reward);
  }
  return data;
}

// Coins with the number 500 name slot "500", while coins with the string "500" have no value and
// fall to "0". A booster uses its amount's text as it came.
std::string OrvantaData::SlotID() const {
  if (!SpinReward || SpinReward->Type.empty()) return std::string(kBadLuckSlot);
  // A coin amount that is no whole number names no coin cell.
  if (SpinReward->Type == "coins") {
    return SpinReward->AmountValue ? std::to_string(*SpinReward->AmountValue) : std::string(kBadLuckSlot);
  }
  if (SpinReward->Type == "xp-booster") return SpinReward->AmountText;
  return std::string(kBadLuckSlot);
}

}  // namespace app
