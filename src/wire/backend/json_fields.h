#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wire::backend {

// Bounds of one member. Every record names them with its members, so the checking reader and the
// writer come from one declaration.
struct TextLimit {
  std::size_t maxBytes = 0;
  bool required = false;
};
struct NumberLimit {
  std::int64_t min = 0;
  std::int64_t max = 0;
};
struct CountLimit {
  std::size_t maxItems = 0;
  TextLimit key{64, true};
  TextLimit value{0};
};

// Reads members of one JSON object into a record. Member names match without regard to letter case.
// Absent members keep the record's default unless required; a member of the wrong type or out of its
// bounds fails the whole read, and the first reason is kept.
class JsonReader {
 public:
  explicit JsonReader(const nlohmann::json* object, std::string path = {});

  void Field(std::string_view name, std::string& value, TextLimit limit);
  void Field(std::string_view name, bool& value);
  void Field(std::string_view name, std::int32_t& value, NumberLimit limit);
  void Field(std::string_view name, std::int64_t& value, NumberLimit limit);
  void Field(std::string_view name, std::optional<std::int64_t>& value, NumberLimit limit);
  void Field(std::string_view name, std::vector<std::string>& values, CountLimit limit);
  void Field(std::string_view name, std::map<std::string, std::string>& values, CountLimit limit);
  void Field(std::string_view name, std::map<std::string, std::int32_t>& values, CountLimit limit, NumberLimit range);

  template <class Record>
  void Field(std::string_view name, Record& record) {
    JsonReader child = Child(name);
    Record::Fields(record, child);
    Adopt(child);
  }
  template <class Record>
  void Field(std::string_view name, std::optional<Record>& record) {
    const nlohmann::json* member = Find(name);
    if (member == nullptr || IsNull(*member)) return;
    Field(name, record.emplace());
  }
  template <class Record>
  void Field(std::string_view name, std::vector<Record>& records, CountLimit limit) {
    const std::size_t count = ArraySize(name, limit);
    records.resize(count);
    for (std::size_t i = 0; i < count && Ok(); ++i) {
      JsonReader child = Element(name, i);
      Record::Fields(records[i], child);
      Adopt(child);
    }
  }
  template <class Record>
  void Field(std::string_view name, std::map<std::string, Record>& records, CountLimit limit) {
    for (const std::string& key : ObjectKeys(name, limit)) {
      JsonReader child = Child(name, key);
      Record::Fields(records[key], child);
      Adopt(child);
      if (!Ok()) return;
    }
  }

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  void Fail(std::string_view member, std::string_view reason);
  // The member of that name in any letter case, or none.
  const nlohmann::json* Find(std::string_view name) const;
  static bool IsNull(const nlohmann::json& value);

 private:
  JsonReader Child(std::string_view name, std::string_view key = {});
  JsonReader Element(std::string_view name, std::size_t index);
  std::size_t ArraySize(std::string_view name, CountLimit limit);
  std::vector<std::string> ObjectKeys(std::string_view name, CountLimit limit);
  void Adopt(const JsonReader& child);

  const nlohmann::json* object_;
  std::string path_;
  std::string error_;
};

// Writes members of one JSON object from a record. Optional members that are unset are left out. The
// bounds are the reader's; what this side writes it has already checked.
class JsonWriter {
 public:
  explicit JsonWriter(nlohmann::json* object) : object_(object) {}

  void Field(std::string_view name, const std::string& value, TextLimit limit);
  void Field(std::string_view name, bool value);
  void Field(std::string_view name, std::int32_t value, NumberLimit limit);
  void Field(std::string_view name, std::int64_t value, NumberLimit limit);
  void Field(std::string_view name, const std::optional<std::int64_t>& value, NumberLimit limit);
  void Field(std::string_view name, const std::vector<std::string>& values, CountLimit limit);
  void Field(std::string_view name, const std::map<std::string, std::string>& values, CountLimit limit);
  void Field(std::string_view name, const std::map<std::string, std::int32_t>& values, CountLimit limit,
             NumberLimit range);

  template <class Record>
  void Field(std::string_view name, const Record& record) {
    JsonWriter child = Child(name);
    Record::Fields(record, child);
  }
  template <class Record>
  void Field(std::string_view name, const std::optional<Record>& record) {
    if (record) Field(name, *record);
  }
  template <class Record>
  void Field(std::string_view name, const std::vector<Record>& records, CountLimit /*limit*/) {
    JsonWriter array = EmptyArray(name);
    for (const Record& record : records) {
      JsonWriter child = array.Append();
      Record::Fields(record, child);
    }
  }
  template <class Record>
  void Field(std::string_view name, const std::map<std::string, Record>& records, CountLimit /*limit*/) {
    JsonWriter object = Child(name);
    for (const auto& [key, record] : records) {
      JsonWriter child = object.Child(key);
      Record::Fields(record, child);
    }
  }

 private:
  JsonWriter Child(std::string_view name);
  JsonWriter EmptyArray(std::string_view name);
  JsonWriter Append();

  nlohmann::json* object_;
};

}  // namespace wire::backend
