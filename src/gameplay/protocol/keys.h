/*
 * Fixes the short strings and small numbers under which match state and event data travel. They
 * form a contract: devices in one match must agree on them, so changing a value cuts a build off
 * from those that use the old one. Room and actor properties are separate sets, which is why both
 * can use the key "t". Event keys are single bytes, and several take their meaning from the event
 * code.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Kestrune::Ludo::Gameplay {

// The names that the devices of a match share: room and actor property keys, event payload keys.
struct ProtocolKeys {
  // Room properties.
  static constexpr std::string_view PropGameType = "t";
  static constexpr std::string_view PropGameBetAmount = "ba";
  static constexpr std::string_view PropGamePinCode = "pn";
  // Written by _sendTurnBeginEvent just before its event.
  static constexpr std::string_view PropGameCurrentTurn = "ct";
  // Set to true by _sendEndGameEvent before EndGame is sent.
  static constexpr std::string_view PropGameComplete = "go";

  // Actor properties.
  static constexpr std::string_view PropPlayerTeam = "t";
  static constexpr std::string_view PropPlayerCorner = "c";
  static constexpr std::string_view PropPlayerTokenType = "tt";
  static constexpr std::string_view PropPlayerTokens = "tk";
  static constexpr std::string_view PropPlayerJointTokens = "jt";
  static constexpr std::string_view PropPlayerRolls = "dr";
  static constexpr std::string_view PropPlayerCanRoll = "cr";
  static constexpr std::string_view PropPlayerCanUndoRoll = "cu";
  static constexpr std::string_view PropPlayerKills = "kl";
  static constexpr std::string_view PropPlayerIsBot = "bt";
  static constexpr std::string_view PropPlayerKicked = "kk";

  // Event payload keys.
  static constexpr std::uint8_t ParamCorner = 1;
  // Holds the full list of held rolls, not just the newest.
  static constexpr std::uint8_t ParamDiceRolls = 2;
  static constexpr std::uint8_t ParamToken = 3;
  static constexpr std::uint8_t ParamMsg = 4;
  static constexpr std::uint8_t ParamTargetCorner = 5;
  static constexpr std::uint8_t ParamTargetToken = 6;
  static constexpr std::uint8_t ParamUserId = 8;
  // The Data keys are general slots to be read together with the event code: ParamDataOne is the
  // rank in Ranking, the experience in XPGranted and the roll's index in UndoRoll.
  static constexpr std::uint8_t ParamDataOne = 51;
  static constexpr std::uint8_t ParamDataTwo = 52;
  static constexpr std::uint8_t ParamDataThree = 53;
  static constexpr std::uint8_t ParamDataFour = 54;
  static constexpr std::uint8_t ParamDataFive = 55;

  // Forwarding to the backend's webhooks.
  static constexpr bool EventWebFlags = true;
  // JointTokenWire writes this code and refuses a custom value that bears another.
  static constexpr std::uint8_t PhotonCustomTypeJoinToken = 1;
};

}  // namespace Kestrune::Ludo::Gameplay
