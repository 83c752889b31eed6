#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Runtime;
}

namespace Kestrune::Tumbleyard::UI {

// The two reports every screen with an id makes, to both analytics clients.
void ReportScreenVisited(engine::Runtime& runtime, std::string_view screenId);
void ReportScreenTime(engine::Runtime& runtime, std::string_view screenId, std::int32_t secondsSpent);
// A tap on a button: the named event "user-action" with the click's id, and its design event.
void ReportClick(engine::Runtime& runtime, std::string_view click, std::string_view designEvent);

}  // namespace Kestrune::Tumbleyard::UI
