/*
 * Turns a chosen game into the options of a new room, the lobby to use and the properties a search
 * expects. Creation and search must agree on keys and value types: the type is a byte and the bet
 * a 32-bit integer in both.
 */
#include "gameplay/protocol/keys.h"
#include "gameplay/seats/player.h"

// The room settings that every hosted seat shares, part of the match protocol.
namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;
using Keys = ProtocolKeys;

wr::RoomOptions Player::_getRoomOptionsForGameType(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount,
                                                   std::int16_t aPinCode, bool aPrivate) {
  wr::RoomOptions options;
  options.checkUserOnJoin = true;
  options.open = true;
  // Privacy only hides the room; it's created open either way.
  options.visible = !aPrivate;
  options.maxPlayers = aMaxPlayers;
  options.publishUserId = true;
  options.playerTtlMs = 15000;
  options.emptyRoomTtlMs = 60000;
  options.properties = {{std::string(Keys::PropGameType), wr::Value::Byte(static_cast<std::uint8_t>(aType))},
                        {std::string(Keys::PropGameBetAmount), wr::Value::Int32(aBetAmount)},
                        {std::string(Keys::PropGamePinCode), wr::Value::Int16(aPinCode)}};
  // The pin code is a room property but stays out of the lobby listing.
  options.listedInLobby = {std::string(Keys::PropGameType), std::string(Keys::PropGameBetAmount)};
  return options;
}

std::string Player::_getLobbyForGameType(GameType aType) {
  switch (aType) {
    case GameType::Classic:
      return "classic";
    case GameType::Master:
      return "master";
    case GameType::Quick:
      return "quick";
    // Listed without a default label, so that a compiler can warn about a game type that has no
    // lobby; Unknown ends in "main".
    case GameType::Unknown:
      break;
  }
  return "main";
}

wr::Properties Player::_getExpectedRoomProperties(GameType aType, std::int32_t aBetAmount) {
  return {{std::string(Keys::PropGameType), wr::Value::Byte(static_cast<std::uint8_t>(aType))},
          {std::string(Keys::PropGameBetAmount), wr::Value::Int32(aBetAmount)}};
}

}  // namespace Kestrune::Ludo::Gameplay
