/*
 * Holds the checked building blocks with which messages are read from and written to MessagePack.
 * Readers test type and size before they copy, and throw DecodeError on a mismatch. FieldReader
 * steps through one array of fixed length, and its typed reads go through the free functions
 * below. A value travels as a small array that starts with its kind; PackValue and ReadValue call
 * themselves for nested arrays, and the property and event tables are maps of such values.
 */
#include "wire/realtime/msgpack_fields.h"

#include <limits>
#include <utility>

#include "wire/realtime/limits.h"
#include "wire/realtime/utf8.h"

namespace wire::realtime::detail {

// The count must match exactly. Only a pointer to the array is kept, so the reader must not
// outlive the unpacked object.
FieldReader::FieldReader(const msgpack::object& object, std::size_t count) : items_(&ReadArray(object, count, count)) {}

const msgpack::object& FieldReader::Next() {
  // The constructor has fixed the length, so this stops a caller that asks for more fields than it
  // announced. Fields left unread at the end go unnoticed.
  if (next_ >= items_->size) throw DecodeError("missing field");
  return items_->ptr[next_++];
}

bool FieldReader::Bool() { return ReadBool(Next()); }
std::uint8_t FieldReader::Byte() { return static_cast<std::uint8_t>(ReadInteger(Next(), 0, 255)); }
std::int16_t FieldReader::Int16() { return static_cast<std::int16_t>(ReadInteger(Next(), INT16_MIN, INT16_MAX)); }
std::int32_t FieldReader::Int32() { return static_cast<std::int32_t>(ReadInteger(Next(), INT32_MIN, INT32_MAX)); }
std::string FieldReader::Name() { return ReadString(Next(), kMaxNameBytes); }
std::string FieldReader::Text() { return ReadString(Next(), kMaxTextBytes); }
// False at the end of the array too, so that the typed read that follows reports the missing
// field.
bool FieldReader::IsNextNil() const { return next_ < items_->size && items_->ptr[next_].type == msgpack::type::NIL; }
// Has no bounds or type check of its own; call it only after IsNextNil has returned true.
void FieldReader::SkipNil() { ++next_; }

// MessagePack stores a number by its sign and size, not by the type it was packed from:
// pack_int32(5) arrives as a positive integer and pack_int32(-5) as a negative one. Both forms
// must therefore be accepted, and the caller's range, inclusive at both ends, stands in for the
// lost type.
std::int64_t ReadInteger(const msgpack::object& object, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  if (object.type == msgpack::type::POSITIVE_INTEGER) {
    // Without this test 2^64 - 1 would become -1 in the cast and pass any range that includes -1.
    if (object.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw DecodeError("integer out of range");
    }
    value = static_cast<std::int64_t>(object.via.u64);
  } else if (object.type == msgpack::type::NEGATIVE_INTEGER) {
    value = object.via.i64;
  } else {
    throw DecodeError("integer expected");
  }
  if (value < min || value > max) throw DecodeError("integer out of range");
  return value;
}

bool ReadBool(const msgpack::object& object) {
  if (object.type != msgpack::type::BOOLEAN) throw DecodeError("bool expected");
  return object.via.boolean;
}

std::string ReadString(const msgpack::object& object, std::size_t maxBytes) {
  if (object.type != msgpack::type::STR) throw DecodeError("text expected");
  // The limit counts bytes, not characters, and is tested before the text is copied.
  if (object.via.str.size > maxBytes) throw DecodeError("text too long");
  std::string text(object.via.str.ptr, object.via.str.size);
  if (!IsValidUtf8(text)) throw DecodeError("text is not UTF-8");
  return text;
}

const msgpack::object_array& ReadArray(const msgpack::object& object, std::size_t maxItems) {
  return ReadArray(object, 0, maxItems);
}

const msgpack::object_array& ReadArray(const msgpack::object& object, std::size_t minItems, std::size_t maxItems) {
  if (object.type != msgpack::type::ARRAY) throw DecodeError("array expected");
  if (object.via.array.size < minItems || object.via.array.size > maxItems) throw DecodeError("wrong item count");
  return object.via.array;
}

void PackString(Packer& packer, std::string_view text) {
  packer.pack_str(static_cast<std::uint32_t>(text.size()));
  packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

namespace {

void PackItems(Packer& packer, const Value::Array& items) {
  packer.pack_array(static_cast<std::uint32_t>(items.size()));
  for (const Value& item : items) PackValue(packer, item);
}

// Reads what follows the kind; ReadValue has already matched the number of fields to that kind.
Value ReadPayload(Value::Kind kind, FieldReader& fields, std::size_t depth) {
  switch (kind) {
    case Value::Kind::Bool:
      return Value::Bool(fields.Bool());
    case Value::Kind::Byte:
      return Value::Byte(fields.Byte());
    case Value::Kind::Int16:
      return Value::Int16(fields.Int16());
    case Value::Kind::Int32:
      return Value::Int32(fields.Int32());
    case Value::Kind::Text:
      return Value::Text(fields.Text());
    case Value::Kind::Array: {
      // Bounds the recursion. For a value read at depth 0, arrays at depths 0 to 3 pass and a
      // fifth one inside them, at depth 4, is refused; a plain value at depth 4 still passes.
      if (depth >= kMaxValueDepth) throw DecodeError("values nested too deep");
      Value::Array items;
      for (const msgpack::object& item : ReadArray(fields.Next(), kMaxArrayItems)) {
        items.push_back(ReadValue(item, depth + 1));
      }
      return Value::Items(std::move(items));
    }
    case Value::Kind::Custom: {
      std::uint8_t type = fields.Byte();
      const msgpack::object& bytes = fields.Next();
      if (bytes.type != msgpack::type::BIN || bytes.via.bin.size > kMaxCustomBytes)
        throw DecodeError("bad custom value");
      const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.via.bin.ptr);
      return Value::Custom(type, std::vector<std::uint8_t>(begin, begin + bytes.via.bin.size));
    }
    case Value::Kind::Null:
      break;
  }
  return {};
}

}  // namespace

// The kind must travel along because MessagePack drops the width: 7 as Byte, Int16 or Int32 packs
// to the same single byte. The result is [kind] for Null, [kind, type, bytes] for Custom and
// [kind, payload] for the rest.
void PackValue(Packer& packer, const Value& value) {
  Value::Kind kind = value.GetKind();
  packer.pack_array(kind == Value::Kind::Null ? 1 : kind == Value::Kind::Custom ? 3 : 2);
  packer.pack_uint8(static_cast<std::uint8_t>(kind));
  // At most one branch writes a payload. A Null value matches none of them, which agrees with its
  // item count of 1.
  if (const auto* flag = value.As<bool>()) {
    *flag ? packer.pack_true() : packer.pack_false();
  } else if (const auto* byte = value.As<std::uint8_t>()) {
    packer.pack_uint8(*byte);
  } else if (const auto* shortValue = value.As<std::int16_t>()) {
    packer.pack_int16(*shortValue);
  } else if (const auto* number = value.As<std::int32_t>()) {
    packer.pack_int32(*number);
  } else if (const auto* text = value.As<std::string>()) {
    PackString(packer, *text);
  } else if (const auto* items = value.As<Value::Array>()) {
    PackItems(packer, *items);
  } else if (const auto* custom = value.As<CustomValue>()) {
    packer.pack_uint8(custom->type);
    packer.pack_bin(static_cast<std::uint32_t>(custom->bytes.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(custom->bytes.data()),
                         static_cast<std::uint32_t>(custom->bytes.size()));
  }
}

Value ReadValue(const msgpack::object& object, std::size_t depth) {
  // At least one item is required, so the kind can be read before the exact length is known.
  const msgpack::object_array& parts = ReadArray(object, 1, 3);
  // Custom is the upper bound here, so a kind numbered above it would be refused.
  auto kind = static_cast<Value::Kind>(ReadInteger(parts.ptr[0], 0, static_cast<std::int64_t>(Value::Kind::Custom)));
  // Must give the same counts as PackValue does.
  std::size_t expected = kind == Value::Kind::Null ? 1 : kind == Value::Kind::Custom ? 3 : 2;
  FieldReader fields(object, expected);
  fields.Next();
  return ReadPayload(kind, fields, depth);
}

void PackProperties(Packer& packer, const Properties& properties) {
  packer.pack_map(static_cast<std::uint32_t>(properties.size()));
  for (const auto& [key, value] : properties) {
    PackString(packer, key);
    PackValue(packer, value);
  }
}

namespace {

// Shared by property and event tables, which differ only in how a key is read and checked.
template <class Table, class ReadKey>
Table ReadTable(const msgpack::object& object, ReadKey readKey) {
  if (object.type != msgpack::type::MAP) throw DecodeError("table expected");
  if (object.via.map.size > kMaxTableEntries) throw DecodeError("table too large");
  Table table;
  for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
    const msgpack::object_kv& entry = object.via.map.ptr[i];
    // emplace leaves the first entry in place when a key repeats; refusing the whole table avoids
    // silently dropping the second value.
    if (!table.emplace(readKey(entry.key), ReadValue(entry.val)).second) throw DecodeError("key given twice");
  }
  return table;
}

}  // namespace

Properties ReadProperties(const msgpack::object& object) {
  return ReadTable<Properties>(object, [](const msgpack::object& key) { return ReadString(key, kMaxNameBytes); });
}

void PackEventData(Packer& packer, const EventData& data) {
  packer.pack_map(static_cast<std::uint32_t>(data.size()));
  for (const auto& [key, value] : data) {
    packer.pack_uint8(key);
    PackValue(packer, value);
  }
}

EventData ReadEventData(const msgpack::object& object) {
  // The range keeps keys distinct: without it 256 would be cast to 0 and stand for another key.
  return ReadTable<EventData>(
      object, [](const msgpack::object& key) { return static_cast<std::uint8_t>(ReadInteger(key, 0, 255)); });
}

}  // namespace wire::realtime::detail
