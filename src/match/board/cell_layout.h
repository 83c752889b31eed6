#pragma once

#include <glm/vec2.hpp>

namespace Kestrune::Tumbleyard::UI {

// Where the pawns sharing a square stand: a lone pawn on the centre, more of them spread round it
// at equal angles, each smaller the fuller the square is.
class CellLayout {
 public:
  static constexpr float kSpread = 20;

  // The k-th of n pawns, in whole units of the board; the centre and result have y growing downwards.
  // The spread, divided among the pawns, sets how far they stand from the centre.
  static glm::vec2 Place(glm::vec2 centre, int count, int k, float spread = kSpread);
  // The factor on a pawn's normal scale.
  static float Scale(int count);
  // A point turned about a centre by degrees, counter-clockwise as a viewer sees it.
  static glm::dvec2 RotatePoint(glm::dvec2 point, glm::dvec2 centre, double degrees);
};

}  // namespace Kestrune::Tumbleyard::UI
