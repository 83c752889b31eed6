#include "wire/backend/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace wire::backend {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const nlohmann::json& Null() {
  static const nlohmann::json null;
  return null;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json* object, std::string path) : object_(object), path_(std::move(path)) {
  if (object_ != nullptr && !object_->is_null() && !object_->is_object()) Fail("", "is not an object");
}

void JsonReader::Fail(std::string_view member, std::string_view reason) {
  if (!error_.empty()) return;
  std::string where = path_;
  if (!member.empty()) where += where.empty() ? std::string(member) : "." + std::string(member);
  error_ = where.empty() ? std::string(reason) : fmt::format("{} {}", where, reason);
}

bool JsonReader::IsNull(const nlohmann::json& value) { return value.is_null(); }

const nlohmann::json* JsonReader::Find(std::string_view name) const {
  if (object_ == nullptr || !object_->is_object()) return nullptr;
  const auto exact = object_->find(name);
  if (exact != object_->end()) return &*exact;
  for (auto it = object_->begin(); it != object_->end(); ++it) {
    if (SameName(it.key(), name)) return &it.value();
  }
  return nullptr;
}

void JsonReader::Field(std::string_view name, std::string& value, TextLimit limit) {
  const nlohmann::json* member = Find(name);
  if (member == nullptr || member->is_null()) {
    if (limit.required) Fail(name, "is missing");
    return;
  }
  if (!member->is_string()) return Fail(name, "is not text");
  const auto& text = member->get_ref<const std::string&>();
  if (text.size() > limit.maxBytes) return Fail(name, fmt::format("is longer than {} bytes", limit.maxBytes));
  if (limit.required && text.empty()) return Fail(name, "is empty");
  value = text;
}

void JsonReader::Field(std::string_view name, bool& value) {
  const nlohmann::json* member = Find(name);
  if (member == nullptr || member->is_null()) return;
  if (!member->is_boolean()) return Fail(name, "is not true or false");
  value = member->get<bool>();
}

void JsonReader::Field(std::string_view name, std::optional<std::int64_t>& value, NumberLimit limit) {
  const nlohmann::json* member = Find(name);
  if (member == nullptr || member->is_null()) return;
  if (!member->is_number_integer()) return Fail(name, "is not a whole number");
  // Unsigned members above the signed range compare as such rather than wrapping.
  if (member->is_number_unsigned() && member->get<std::uint64_t>() > static_cast<std::uint64_t>(limit.max)) {
    return Fail(name, "is out of range");
  }
  const auto number = member->get<std::int64_t>();
  if (number < limit.min || number > limit.max) return Fail(name, "is out of range");
  value = number;
}

void JsonReader::Field(std::string_view name, std::int64_t& value, NumberLimit limit) {
  std::optional<std::int64_t> read;
  Field(name, read, limit);
  if (read) value = *read;
}

void JsonReader::Field(std::string_view name, std::int32_t& value, NumberLimit limit) {
  limit.min = std::max<std::int64_t>(limit.min, INT32_MIN);
  limit.max = std::min<std::int64_t>(limit.max, INT32_MAX);
  std::optional<std::int64_t> read;
  Field(name, read, limit);
  if (read) value = static_cast<std::int32_t>(*read);
}

void JsonReader::Field(std::string_view name, std::vector<std::string>& values, CountLimit limit) {
  const std::size_t count = ArraySize(name, limit);
  if (count == 0) return;
  const nlohmann::json& array = *Find(name);
  std::vector<std::string> read;
  for (std::size_t i = 0; i < count; ++i) {
    const nlohmann::json& element = array[i];
    const std::string where = fmt::format("{}[{}]", name, i);
    if (!element.is_string()) return Fail(where, "is not text");
    const auto& text = element.get_ref<const std::string&>();
    if (text.empty() || text.size() > limit.key.maxBytes) return Fail(where, "is empty or too long");
    read.push_back(text);
  }
  values = std::move(read);
}

void JsonReader::Field(std::string_view name, std::map<std::string, std::string>& values, CountLimit limit) {
  std::map<std::string, std::string> read;
  for (const std::string& key : ObjectKeys(name, limit)) {
    const nlohmann::json& element = (*Find(name))[key];
    const std::string where = fmt::format("{}.{}", name, key);
    if (!element.is_string()) return Fail(where, "is not text");
    const auto& text = element.get_ref<const std::string&>();
    if (text.size() > limit.value.maxBytes) return Fail(where, "is too long");
    read.emplace(key, text);
  }
  if (Ok()) values = std::move(read);
}

void JsonReader::Field(std::string_view name, std::map<std::string, std::int32_t>& values, CountLimit limit,
                       NumberLimit range) {
  std::map<std::string, std::int32_t> read;
  for (const std::string& key : ObjectKeys(name, limit)) {
    const nlohmann::json& number = (*Find(name))[key];
    if (!number.is_number_integer()) return Fail(fmt::format("{}.{}", name, key), "is not a whole number");
    const auto value = number.get<std::int64_t>();
    if (value < std::max<std::int64_t>(range.min, INT32_MIN) || value > std::min<std::int64_t>(range.max, INT32_MAX) ||
        (number.is_number_unsigned() && number.get<std::uint64_t>() > INT32_MAX)) {
      return Fail(fmt::format("{}.{}", name, key), "is out of range");
    }
    read.emplace(key, static_cast<std::int32_t>(value));
  }
  if (Ok()) values = std::move(read);
}

JsonReader JsonReader::Child(std::string_view name, std::string_view key) {
  const nlohmann::json* member = Find(name);
  if (member != nullptr && !key.empty()) member = &(*member)[std::string(key)];
  std::string where = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  if (!key.empty()) where += "." + std::string(key);
  if (member == nullptr || member->is_null()) return JsonReader(&Null(), where);
  return JsonReader(member, where);
}

JsonReader JsonReader::Element(std::string_view name, std::size_t index) {
  const std::string where = fmt::format("{}{}{}[{}]", path_, path_.empty() ? "" : ".", name, index);
  return JsonReader(&(*Find(name))[index], where);
}

std::size_t JsonReader::ArraySize(std::string_view name, CountLimit limit) {
  const nlohmann::json* member = Find(name);
  if (member == nullptr || member->is_null()) return 0;
  if (!member->is_array()) return Fail(name, "is not a list"), 0;
  if (member->size() > limit.maxItems) return Fail(name, fmt::format("has more than {} entries", limit.maxItems)), 0;
  return member->size();
}

std::vector<std::string> JsonReader::ObjectKeys(std::string_view name, CountLimit limit) {
  const nlohmann::json* member = Find(name);
  if (member == nullptr || member->is_null()) return {};
  if (!member->is_object()) return Fail(name, "is not an object"), std::vector<std::string>{};
  if (member->size() > limit.maxItems) {
    return Fail(name, fmt::format("has more than {} entries", limit.maxItems)), std::vector<std::string>{};
  }
  std::vector<std::string> keys;
  for (auto it = member->begin(); it != member->end(); ++it) {
    if (it.key().empty() || it.key().size() > limit.key.maxBytes) {
      return Fail(name, "has an empty or too long key"), std::vector<std::string>{};
    }
    keys.push_back(it.key());
  }
  return keys;
}

void JsonReader::Adopt(const JsonReader& child) {
  if (error_.empty()) error_ = child.error_;
}

}  // namespace wire::backend
