#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tour/tour_stop.h"

namespace tour {

class TourDevice;

// Goes through the stops in order and saves DIR/<screen>.png for each that asks for it. False, with
// one line saying where it stopped, as soon as something expected does not come.
bool RunTour(TourDevice& device, const std::vector<Stop>& stops, const std::filesystem::path& out, std::string& error);

}  // namespace tour
