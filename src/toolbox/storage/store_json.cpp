#include "toolbox/storage/store_json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Kestrune::ToolBox::Common::Utilities::Storage {

std::string StoreToJson(const StorageProvider::Store& store) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (const auto& [name, section] : store._data) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : section) values[key] = value;
    data[name] = std::move(values);
  }
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["_timestamp"] = store._timestamp;
  record["_data"] = std::move(data);
  return record.dump();
}

std::optional<StorageProvider::Store> StoreFromJson(std::string_view text) {
  auto record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  auto data = record.find("_data");
  if (data == record.end() || !data->is_object()) return std::nullopt;
  StorageProvider::Store store;
  if (auto stamp = record.find("_timestamp"); stamp != record.end()) {
    if (!stamp->is_number_integer()) return std::nullopt;
    auto value = stamp->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    store._timestamp = static_cast<std::int32_t>(value);
  }
  for (const auto& [name, section] : data->items()) {
    if (!section.is_object()) return std::nullopt;
    auto& values = store._data[name];
    for (const auto& [key, value] : section.items()) {
      if (!value.is_string()) return std::nullopt;
      values.emplace(key, value.get<std::string>());
    }
  }
  return store;
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
