#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

// A message with one green button and no red one; the texts are localization keys but for the
// message, which comes localized.
void ShowNotice(std::string_view titleKey, std::string message, std::string_view greenKey, std::function<void()> green,
                bool lobbyOnly);

}  // namespace app
