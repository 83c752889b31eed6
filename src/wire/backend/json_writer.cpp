#include <nlohmann/json.hpp>

#include "wire/backend/json_fields.h"

namespace wire::backend {

void JsonWriter::Field(std::string_view name, const std::string& value, TextLimit /*limit*/) {
  (*object_)[std::string(name)] = value;
}

void JsonWriter::Field(std::string_view name, bool value) { (*object_)[std::string(name)] = value; }

void JsonWriter::Field(std::string_view name, std::int32_t value, NumberLimit /*limit*/) {
  (*object_)[std::string(name)] = value;
}

void JsonWriter::Field(std::string_view name, std::int64_t value, NumberLimit /*limit*/) {
  (*object_)[std::string(name)] = value;
}

void JsonWriter::Field(std::string_view name, const std::optional<std::int64_t>& value, NumberLimit /*limit*/) {
  if (value) (*object_)[std::string(name)] = *value;
}

void JsonWriter::Field(std::string_view name, const std::vector<std::string>& values, CountLimit /*limit*/) {
  (*object_)[std::string(name)] = values;
}

void JsonWriter::Field(std::string_view name, const std::map<std::string, std::string>& values, CountLimit /*limit*/) {
  (*object_)[std::string(name)] = values;
}

void JsonWriter::Field(std::string_view name, const std::map<std::string, std::int32_t>& values, CountLimit /*limit*/,
                       NumberLimit /*range*/) {
  (*object_)[std::string(name)] = values;
}

JsonWriter JsonWriter::Child(std::string_view name) {
  nlohmann::json& child = (*object_)[std::string(name)];
  if (!child.is_object()) child = nlohmann::json::object();
  return JsonWriter(&child);
}

JsonWriter JsonWriter::EmptyArray(std::string_view name) {
  nlohmann::json& array = (*object_)[std::string(name)];
  array = nlohmann::json::array();
  return JsonWriter(&array);
}

JsonWriter JsonWriter::Append() {
  object_->push_back(nlohmann::json::object());
  return JsonWriter(&object_->back());
}

}  // namespace wire::backend
