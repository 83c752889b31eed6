#pragma once

#include <any>
#include <cstdint>
#include <functional>

namespace Kestrune::ToolBox::Common::Utilities::Timer {

enum class TimerType : std::int32_t { ONESHOT = 1, PERIODIC = 2 };

// GAMETIME follows the scaled frame step; REALTIME the fixed step, so it stands still while no
// fixed steps run.
enum class TimerClock : std::int32_t { GAMETIME = 1, REALTIME = 2 };

using TimerCallback = std::function<void(std::int64_t id, const std::any& context)>;

}  // namespace Kestrune::ToolBox::Common::Utilities::Timer
