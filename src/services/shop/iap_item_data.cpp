/*
 * Turns a backend catalogue item into the shop's view of it, including the JSON text in its custom
 * data. Parsing is all or nothing: absent members keep their defaults, but one unusable member
 * discards the entire result.
 */
#include "services/shop/iap_item_data.h"

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>

namespace Kestrune::Tumbleyard {
namespace {

bool ReadText(const nlohmann::json& object, const char* name, std::string& out) {
  const auto found = object.find(name);
  if (found == object.end()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

template <class Integer>
bool ReadWhole(const nlohmann::json& object, const char* name, Integer& out) {
  const auto found = object.find(name);
  if (found == object.end()) return true;
  if (!found->is_number_integer()) return false;
  // The JSON library can hold positive numbers as unsigned; one above the signed 64-bit maximum
  // would turn negative in the conversion below, so it is refused first.
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (found->is_number_unsigned() && found->get<std::uint64_t>() > kLargest) return false;
  const auto value = found->get<std::int64_t>();
  // For a 32-bit member such as Order, 2147483648 is refused here instead of wrapping to a
  // negative number.
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return false;
  out = static_cast<Integer>(value);
  return true;
}

}  // namespace

std::optional<IAPItemCustomData> IAPItemCustomData::Parse(std::string_view json) {
  if (json.empty()) return std::nullopt;
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  IAPItemCustomData data;
  // Two JSON names differ from their fields: tagline fills Tag and percent fills Multiplier.
  const bool read = ReadText(root, "oldValue", data.OldValue) && ReadText(root, "tagline", data.Tag) &&
                    ReadWhole(root, "order", data.Order) && ReadWhole(root, "percent", data.Multiplier) &&
                    ReadText(root, "platform", data.Platform);
  if (!read) return std::nullopt;
  return data;
}

Tumbleyard::IAPType IAPItemData::TypeOfClass(std::string_view itemClass) {
  std::string upper(itemClass);
  // The unsigned cast matters because toupper is undefined for the negative values a plain char
  // can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "GOLD") return Tumbleyard::IAPType::GOLD;
  if (upper == "GEMS") return Tumbleyard::IAPType::GEMS;
  if (upper == "XP_BOOSTER") return Tumbleyard::IAPType::XP_BOOSTER;
  return Tumbleyard::IAPType::NONE;
}

IAPItemData IAPItemData::From(const wire::backend::CatalogItem& item, std::string cost) {
  // The values are matched by position, so they must follow the field order of IAPItemData.
  return {item.itemId,       TypeOfClass(item.itemClass),
          item.itemImageUrl, item.displayName,
          std::move(cost),   IAPItemCustomData::Parse(item.customData)};
}

}  // namespace Kestrune::Tumbleyard
