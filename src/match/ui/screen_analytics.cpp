/*
 * Sends each report twice, to the runtime's NamedEvents and DesignEvents clients. The named event
 * carries its details as parameters, while the screen reports' design events join the screen id to
 * the event name, so "rules" becomes "screen-visited:rules".
 */
#include "match/ui/screen_analytics.h"

#include <string>

#include "engine/core/runtime.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"

namespace Kestrune::Tumbleyard::UI {

using platform::analytics::DesignEvents;
using platform::analytics::NamedEvents;

void ReportScreenVisited(engine::Runtime& runtime, std::string_view screenId) {
  runtime.Local<NamedEvents>().Event("screen-visited", {{"screen", std::string(screenId)}});
  runtime.Local<DesignEvents>().DesignEvent("screen-visited:" + std::string(screenId));
}

void ReportScreenTime(engine::Runtime& runtime, std::string_view screenId, std::int32_t secondsSpent) {
  runtime.Local<NamedEvents>().Event("screen-time",
                                     {{"screen", std::string(screenId)}, {"time-spent", std::int64_t{secondsSpent}}});
  // The seconds go along as the event's value; a double holds every 32-bit integer exactly.
  runtime.Local<DesignEvents>().DesignEvent("screen-time:" + std::string(screenId), double{1.0} * secondsSpent);
}

void ReportClick(engine::Runtime& runtime, std::string_view click, std::string_view designEvent) {
  runtime.Local<NamedEvents>().Event("user-action", {{"click", std::string(click)}});
  // Unlike the screen reports, the name is passed on as given, so the caller supplies it whole.
  runtime.Local<DesignEvents>().DesignEvent(designEvent);
}

}  // namespace Kestrune::Tumbleyard::UI
