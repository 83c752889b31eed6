#pragma once

#include <cstddef>
#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/realtime/value.h"

// The pieces both codecs are made of. Every reader checks the type and the bounds of what it reads and
// throws DecodeError otherwise; the codecs turn that into a refused message.
namespace wire::realtime::detail {

using Packer = msgpack::packer<msgpack::sbuffer>;

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The items of one array of an exact length, read in order.
class FieldReader {
 public:
  FieldReader(const msgpack::object& object, std::size_t count);
  const msgpack::object& Next();
  bool Bool();
  std::uint8_t Byte();
  std::int16_t Int16();
  std::int32_t Int32();
  std::string Name();  // ids, keys, rooms: short
  std::string Text();
  bool IsNextNil() const;
  void SkipNil();

 private:
  const msgpack::object_array* items_;
  std::size_t next_ = 0;
};

std::int64_t ReadInteger(const msgpack::object& object, std::int64_t min, std::int64_t max);
bool ReadBool(const msgpack::object& object);
std::string ReadString(const msgpack::object& object, std::size_t maxBytes);
const msgpack::object_array& ReadArray(const msgpack::object& object, std::size_t maxItems);
const msgpack::object_array& ReadArray(const msgpack::object& object, std::size_t minItems, std::size_t maxItems);

void PackString(Packer& packer, std::string_view text);
void PackValue(Packer& packer, const Value& value);
Value ReadValue(const msgpack::object& object, std::size_t depth = 0);
void PackProperties(Packer& packer, const Properties& properties);
Properties ReadProperties(const msgpack::object& object);
void PackEventData(Packer& packer, const EventData& data);
EventData ReadEventData(const msgpack::object& object);

}  // namespace wire::realtime::detail
