#pragma once

#include <string>
#include <string_view>

namespace app {

// The device's own notes about the signed-in player, kept under the player's id in the local store.
std::string ReadAccountData(std::string_view key);
void WriteAccountData(std::string_view key, std::string_view value);

}  // namespace app
