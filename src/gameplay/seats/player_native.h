#pragma once

#include <string>

#include "gameplay/seats/hosted_seat.h"

namespace Kestrune::Ludo::Gameplay {

// A further person playing on this device, in turn with its user.
class PlayerNative : public HostedSeat {
 public:
  // Without a name or avatar a random one is made; an empty one stays empty.
  PlayerNative(GameplayManager& aManager, const std::string* aReqNickname, const std::string* aReqAvatar);

  static std::int32_t NativeCounter() { return SeatCounters::OfDevice().natives; }
  static void SetNativeCounter(std::int32_t value) { SeatCounters::OfDevice().natives = value; }

  const std::string& RequestedNickname() const { return _reqNickname; }
  void SetRequestedNickname(std::string name) { _reqNickname = std::move(name); }
  const std::string& RequestedAvatar() const { return _reqAvatar; }
  void SetRequestedAvatar(std::string avatar) { _reqAvatar = std::move(avatar); }

 protected:
  std::string _customId() const override;
  void _connectClient(const std::string& aToken) override;

 private:
  std::string _reqNickname;
  std::string _reqAvatar;
};

}  // namespace Kestrune::Ludo::Gameplay
