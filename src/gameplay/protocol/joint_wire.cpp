/*
 * Converts a joint to and from a four-byte custom value and remembers whether the type has been
 * registered. The two directions mirror each other, so a change to one needs the same change in
 * the other. Neither of them looks at the registration flag.
 */
#include "gameplay/protocol/joint_wire.h"

#include <cstdint>
#include <vector>

#include "engine/core/runtime.h"
#include "gameplay/protocol/keys.h"

namespace Kestrune::Ludo::Gameplay {

namespace {

// Held in the current runtime's local storage rather than in a global, so runtimes register
// separately.
struct CustomTypes {
  bool jointRegistered = false;
};

// Shifting the unsigned form avoids sign extension: 258 goes out as 01 02 and -1 as FF FF. Values
// must fit 16 bits, as higher bits are lost.
void PutInt16(std::vector<std::uint8_t>& bytes, std::int32_t value) {
  auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
  bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
}

std::int32_t GetInt16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  auto bits = static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
  // The signed cast brings negatives back: FF FF is 65535 in bits and returns -1. Callers must
  // ensure that at + 1 is in range, which deserialize does by its length check.
  return static_cast<std::int16_t>(bits);
}

}  // namespace

bool JointTokenWire::photonRegister() {
  auto& types = engine::Runtime::Current().Local<CustomTypes>();
  if (types.jointRegistered) return false;
  types.jointRegistered = true;
  return true;
}

bool JointTokenWire::isRegistered() { return engine::Runtime::Current().Local<CustomTypes>().jointRegistered; }

wire::realtime::Value JointTokenWire::serialize(const JointToken& joint) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(4);
  PutInt16(bytes, joint.First);
  PutInt16(bytes, joint.Second);
  return wire::realtime::Value::Custom(ProtocolKeys::PhotonCustomTypeJoinToken, std::move(bytes));
}

std::optional<JointToken> JointTokenWire::deserialize(const wire::realtime::Value& value) {
  const auto* custom = value.As<wire::realtime::CustomValue>();
  if (custom == nullptr || custom->type != ProtocolKeys::PhotonCustomTypeJoinToken || custom->bytes.size() != 4) {
    return std::nullopt;
  }
  JointToken joint;
  joint.First = GetInt16(custom->bytes, 0);
  joint.Second = GetInt16(custom->bytes, 2);
  return joint;
}

}  // namespace Kestrune::Ludo::Gameplay
