#include "platform/games/server_code.h"

#include "platform/device/stored_secret.h"

namespace platform::games {

std::string StoredServerCode(const std::filesystem::path& dataFolder) {
  return device::StoredSecret(dataFolder, "games-server-code", 32);
}

}  // namespace platform::games
