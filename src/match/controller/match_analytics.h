#pragma once

#include <optional>
#include <string_view>

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/rules/application.h"
#include "platform/analytics/named_events.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

// A match event for both analytics clients: the named event carries the match mode as "type", the
// rule variation as "mode" and the seat count as "players", then the given parameters; the design
// event is "name:type:mode:players" with the value.
void ReportMatchEvent(std::string_view name, const lg::GameplayManager& gameplay, lg::MatchMode mode,
                      platform::analytics::Parameters parameters, std::optional<double> value);

}  // namespace Kestrune::Tumbleyard
