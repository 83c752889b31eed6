#include "platform/games/games_sign_in.h"

#include "engine/core/runtime.h"
#include "platform/device/device_identity.h"
#include "platform/games/server_code.h"

namespace platform::games {

GamesSignIn::GamesSignIn(engine::Runtime& runtime) : runtime_(runtime) {}

void GamesSignIn::Authenticate(const AuthenticateCallback& callback) {
  const std::filesystem::path& folder = runtime_.GetWorld().dataFolder;
  if (folder.empty()) {
    callback(false, "the device has no data folder");
    return;
  }
  if (!authenticated_) {
    user_ = GamesUser{device::DeviceIdentity(folder), {}, {}};
    authenticated_ = true;
  }
  callback(true, {});
}

std::string GamesSignIn::ServerAuthCode() const {
  return authenticated_ ? StoredServerCode(runtime_.GetWorld().dataFolder) : std::string();
}

void GamesSignIn::RequestServerAuthCode(const ServerCodeCallback& callback) {
  if (!authenticated_) {
    Authenticate([](bool, const std::string&) {});
  }
  callback(ServerAuthCode());
}

}  // namespace platform::games
