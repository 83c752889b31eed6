/*
 * Places pawns sharing a square by turning one diagonal offset about its centre.
 */
#include "match/board/cell_layout.h"

#include <cmath>
#include <numbers>

namespace Kestrune::Tumbleyard::UI {

glm::vec2 CellLayout::Place(glm::vec2 centre, int count, int k, float spread) {
  // Two pawns at spread 20 start from -10 on both axes and turn by 180 and 360 degrees, to the
  // upper right and the lower left.
  const double offset = count > 1 ? -static_cast<double>(spread) / count : 0.0;
  // Whole degrees, so seven pawns step by 51; the count must be at least 1.
  const int step = 360 / count;
  // Worked with y upwards, so that the first of two pawns stands up and to the right.
  const glm::dvec2 up(centre.x, -centre.y);
  const glm::dvec2 turned = RotatePoint(up + glm::dvec2(offset, offset), up, static_cast<double>(step) * (k + 1));
  return {static_cast<float>(std::trunc(turned.x)), static_cast<float>(-std::trunc(turned.y))};
}

// One pawn gets 0.95 and four get 0.65; from eleven on the factor is negative.
float CellLayout::Scale(int count) { return static_cast<float>(count) * -0.1f + 1.0f + 0.05f; }

glm::dvec2 CellLayout::RotatePoint(glm::dvec2 point, glm::dvec2 centre, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  const glm::dvec2 d = point - centre;
  return {centre.x + (d.x * std::cos(angle) - d.y * std::sin(angle)),
          centre.y + (d.y * std::cos(angle) + d.x * std::sin(angle))};
}

}  // namespace Kestrune::Tumbleyard::UI
