#pragma once

#include <vector>

#include "tour/tour_stop.h"

namespace tour {

// The way through the game, from its first frame on a fresh device, in the order a player goes.
std::vector<Stop> TourStops();

}  // namespace tour
