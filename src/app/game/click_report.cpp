/*
 * Forwards a click to the match UI's reporter, supplying the current runtime for the caller.
 */
#include "app/game/click_report.h"

#include "engine/core/runtime.h"
#include "match/ui/screen_analytics.h"

namespace app {

void ReportClick(std::string_view click, std::string_view designEvent) {
  Kestrune::Tumbleyard::UI::ReportClick(engine::Runtime::Current(), click, designEvent);
}

}  // namespace app
