#pragma once

#include <string_view>

namespace app {

// A tap on a menu button, for both analytics clients: the click's id and its design event.
void ReportClick(std::string_view click, std::string_view designEvent);

}  // namespace app
