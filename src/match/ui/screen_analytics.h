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

}  // namespace Kestrune::Tumbleyard::UI
