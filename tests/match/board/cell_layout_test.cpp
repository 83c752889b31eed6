/*
 * Checks where CellLayout puts one, two or four pawns that share a square, how much it shrinks
 * them, and which way its rotation turns.
 */
#include "match/board/cell_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kestrune::Tumbleyard::UI::CellLayout;

TEST(CellLayoutTest, PawnsSpreadRoundTheCentreAndShrink) {
  struct Case {
    int count;
    std::vector<glm::vec2> places;  // y grows downwards
    float scale;
  };
  const glm::vec2 centre(100.7f, 50.6f);
  const Case cases[] = {
      {1, {{100, 50}}, 0.95f},
      // Up and to the right first, then down and to the left.
      {2, {{110, 40}, {90, 60}}, 0.85f},
      {4, {{105, 55}, {105, 45}, {95, 45}, {95, 55}}, 0.65f},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < c.count; ++k) {
      const glm::vec2 place = CellLayout::Place(centre, c.count, k);
      // The places come out as whole units, so they may lie up to one unit from the listed ones.
      // The tolerance is just above 1 to allow that.
      EXPECT_NEAR(place.x, c.places[k].x, 1.01f) << c.count << " pawns, #" << k;
      EXPECT_NEAR(place.y, c.places[k].y, 1.01f) << c.count << " pawns, #" << k;
      // Going through int drops any fraction, so a value such as 100.7 would fail here.
      EXPECT_EQ(place.x, static_cast<float>(static_cast<int>(place.x))) << "whole units";
    }
    EXPECT_FLOAT_EQ(CellLayout::Scale(c.count), c.scale);
  }
}

TEST(CellLayoutTest, RotationIsCounterClockwiseWithYUp) {
  const glm::dvec2 turned = CellLayout::RotatePoint({1, 0}, {0, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-9);
  EXPECT_NEAR(turned.y, 1, 1e-9);
}

}  // namespace
