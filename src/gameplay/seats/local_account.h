#pragma once

#include <functional>
#include <string>

namespace Kestrune::Ludo::Gameplay {

// The signed-in player of this device, as the device user's seat needs it: who it is and a realtime
// token for it. The account layer registers itself for its device.
class ILocalAccount {
 public:
  static constexpr int kReturnCodeOk = 0;
  using TokenCallback = std::function<void(int aReturnCode, const std::string& aToken)>;

  virtual ~ILocalAccount() = default;
  virtual std::string Id() const = 0;
  virtual std::string Nickname() const = 0;
  virtual std::string Avatar() const = 0;
  virtual void getPhotonToken(const std::string& aAppId, TokenCallback aCallback) = 0;
};

class LocalAccountLink {
 public:
  static void Set(ILocalAccount* account);
  // None until the account layer registered one.
  static ILocalAccount* Get();
};

}  // namespace Kestrune::Ludo::Gameplay
