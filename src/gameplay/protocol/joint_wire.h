#pragma once

#include <optional>

#include "gameplay/rules/joint_token.h"
#include "wire/realtime/value.h"

namespace Kestrune::Ludo::Gameplay {

// A joint's form inside realtime messages: custom type 1, four bytes, First then Second as signed
// 16-bit numbers, most significant byte first.
struct JointTokenWire {
  // Registers the custom type with this device's realtime clients; false when it already was.
  static bool photonRegister();
  static bool isRegistered();
  static wire::realtime::Value serialize(const JointToken& joint);
  // None for another type code or length.
  static std::optional<JointToken> deserialize(const wire::realtime::Value& value);
};

}  // namespace Kestrune::Ludo::Gameplay
