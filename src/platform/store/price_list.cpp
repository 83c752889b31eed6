#include "platform/store/price_list.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace platform::store {
namespace {

constexpr std::int64_t kMaxCents = 100'000'00;

}  // namespace

std::optional<PriceList> PriceList::Parse(std::string_view json) {
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  const auto currency = root.find("currency");
  const auto symbol = root.find("symbol");
  const auto prices = root.find("prices");
  if (currency == root.end() || !currency->is_string() || symbol == root.end() || !symbol->is_string() ||
      prices == root.end() || !prices->is_object()) {
    return std::nullopt;
  }
  PriceList list{currency->get<std::string>(), symbol->get<std::string>(), {}, {}};
  for (const auto& [id, cents] : prices->items()) {
    if (!cents.is_number_integer()) return std::nullopt;
    const auto value = cents.get<std::int64_t>();
    if (value < 0 || value > kMaxCents) return std::nullopt;
    list.cents.emplace(id, value);
  }
  if (const auto titles = root.find("titles"); titles != root.end()) {
    if (!titles->is_object()) return std::nullopt;
    for (const auto& [id, title] : titles->items()) {
      if (!title.is_string()) return std::nullopt;
      list.titles.emplace(id, title.get<std::string>());
    }
  }
  return list;
}

std::optional<ProductMetadata> PriceList::PriceOf(std::string_view id) const {
  const auto found = cents.find(id);
  if (found == cents.end()) return std::nullopt;
  const std::int64_t value = found->second;
  const auto title = titles.find(id);
  return ProductMetadata{fmt::format("{}{}.{:02}", symbol, value / 100, value % 100),
                         static_cast<double>(value) / 100.0, currency,
                         title != titles.end() ? title->second : std::string()};
}

}  // namespace platform::store
