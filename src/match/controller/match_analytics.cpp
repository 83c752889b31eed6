/*
 * Sends one match event to two analytics clients, with the mode, the rule variation and the seat
 * count as parameters of the named event and as parts of the design event's name.
 */
#include "match/controller/match_analytics.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "platform/analytics/design_events.h"

namespace Kestrune::Tumbleyard {

void ReportMatchEvent(std::string_view name, const lg::GameplayManager& gameplay, lg::MatchMode mode,
                      platform::analytics::Parameters parameters, std::optional<double> value) {
  const std::string type = engine::NameOf(mode);
  const std::string variation = engine::NameOf(gameplay.Type());
  const std::int64_t players = gameplay.MaxPlayers();
  // These three keys overwrite entries of the same name from the caller, so callers cannot use
  // them for values of their own.
  parameters.insert_or_assign("type", type);
  parameters.insert_or_assign("mode", variation);
  parameters.insert_or_assign("players", players);
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.Local<platform::analytics::NamedEvents>().Event(name, parameters);
  runtime.Local<platform::analytics::DesignEvents>().DesignEvent(
      fmt::format("{}:{}:{}:{}", name, type, variation, players), value);
}

}  // namespace Kestrune::Tumbleyard
