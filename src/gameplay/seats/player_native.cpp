/*
 * Gives a same-device seat its account id, made from the device-wide counter, and hands the
 * requested name and avatar to its realtime client.
 */
#include "gameplay/seats/player_native.h"

#include "gameplay/bots/bot_profiles.h"
#include "gameplay/seats/seat_accounts.h"

namespace Kestrune::Ludo::Gameplay {

PlayerNative::PlayerNative(GameplayManager& aManager, const std::string* aReqNickname, const std::string* aReqAvatar)
    : HostedSeat(aManager, PlayerType::Native),
      _reqNickname(aReqNickname != nullptr ? *aReqNickname : BotProfiles::getRandomNickname("Player")),
      _reqAvatar(aReqAvatar != nullptr ? *aReqAvatar : BotProfiles::getRandomAvatar()) {}

// The id follows the counter at the moment of the call: a counter of 2 gives ks-native-00000002.
std::string PlayerNative::_customId() const { return SeatNames::getNativeId(NativeCounter()); }

void PlayerNative::_connectClient(const std::string& aToken) {
  _peer->connect(_userId, aToken, _reqNickname, _reqAvatar);
}

}  // namespace Kestrune::Ludo::Gameplay
