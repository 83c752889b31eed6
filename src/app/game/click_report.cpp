#include "app/game/click_report.h"

#include <string>

#include "engine/core/runtime.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"

namespace app {

void ReportClick(std::string_view click, std::string_view designEvent) {
  auto& runtime = engine::Runtime::Current();
  runtime.Local<platform::analytics::NamedEvents>().Event("user-action", {{"click", std::string(click)}});
  runtime.Local<platform::analytics::DesignEvents>().DesignEvent(designEvent);
}

}  // namespace app
