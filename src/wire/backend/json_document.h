#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "wire/backend/json_fields.h"

namespace wire::backend {

// One parsed JSON text, bounded in size and depth before anything reads it.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;

  // Empty, with the reason, when the text is not JSON, is too long or nests too deep.
  static std::optional<JsonDocument> Parse(std::string_view text, std::string* error);
  nlohmann::json& Root() { return *root_; }
  const nlohmann::json& Root() const { return *root_; }
  std::string Dump() const;

 private:
  std::unique_ptr<nlohmann::json> root_;
};

inline constexpr std::size_t kMaxJsonBytes = std::size_t{256} << 10;
inline constexpr int kMaxJsonDepth = 12;

// A record from a JSON object; empty, with the reason, when any member is wrong.
template <class Record>
std::optional<Record> Decode(const nlohmann::json* object, std::string* error) {
  JsonReader reader(object);
  Record record;
  Record::Fields(record, reader);
  if (!reader.Ok()) {
    if (error != nullptr) *error = reader.Error();
    return std::nullopt;
  }
  return record;
}

template <class Record>
std::optional<Record> Decode(std::string_view text, std::string* error) {
  const std::optional<JsonDocument> document = JsonDocument::Parse(text, error);
  if (!document) return std::nullopt;
  return Decode<Record>(&document->Root(), error);
}

template <class Record>
void EncodeInto(const Record& record, nlohmann::json* object) {
  JsonWriter writer(object);
  Record::Fields(record, writer);
}

template <class Record>
std::string Encode(const Record& record) {
  JsonDocument document;
  EncodeInto(record, &document.Root());
  return document.Dump();
}

}  // namespace wire::backend
