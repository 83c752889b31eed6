/*
 * Computes the vertices and texture coordinates for nine-slice images, partial fills and aspect
 * fitting. AddFilled clamps the amount and hands over to the straight or the radial helper, both
 * of which use UvOf to map positions in the full rectangle to the picture, so a partial fill cuts
 * the picture rather than squeezing it. Here y grows downwards on screen. Nothing is kept between
 * calls; the results go into the caller's mesh.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine::ui {

void AddSliced(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, glm::vec4 border, glm::vec2 nativeSize,
               gfx::Color color) {
  glm::vec2 low{border.x, border.y};
  glm::vec2 high{border.z, border.w};
  glm::vec2 span = low + high;
  for (int axis = 0; axis < 2; ++axis) {
    if (span[axis] > rect.size[axis] && span[axis] > 0) {
      // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, which leaves a centre of
      // zero width instead of overlapping corners.
      float shrink = rect.size[axis] / span[axis];
      low[axis] *= shrink;
      high[axis] *= shrink;
    }
  }
  glm::vec2 native = glm::max(nativeSize, glm::vec2(1e-6f));
  const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
  const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
  // Texture cuts use the unshrunk border, so a shrunken corner still shows its whole piece of the
  // picture. A left border of 20 in a picture 100 wide cuts at u 0.2.
  const float us[4] = {0, border.x / native.x, 1 - border.z / native.x, 1};
  const float vs[4] = {0, border.y / native.y, 1 - border.w / native.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect2 area{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      mesh.AddQuad(texture, area, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color);
    }
  }
}

namespace {

glm::vec2 UvOf(const Rect2& rect, glm::vec2 point) {
  // The lower bound avoids dividing by zero on a flat rectangle.
  return (point - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
}

void AddStraight(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, const FillSpec& fill, gfx::Color color) {
  int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  // Vertical fills start at the bottom (origin 0), which is the high end of y on screen.
  bool fromHigh = axis == 0 ? fill.origin == 1 : fill.origin == 0;
  Rect2 shown = rect;
  shown.size[axis] = rect.size[axis] * fill.amount;
  // A vertical fill of 0.25 from the bottom of a rectangle spanning y 0 to 100 covers y 75 to 100,
  // and v 0.75 to 1 with it.
  if (fromHigh) shown.min[axis] = rect.Max()[axis] - shown.size[axis];
  mesh.AddQuad(texture, shown, UvOf(rect, shown.min), UvOf(rect, shown.Max()), color);
}

// Where a ray from the centre at this angle leaves the rectangle. Angles grow clockwise on screen.
glm::vec2 EdgePoint(const Rect2& rect, float angle) {
  glm::vec2 direction{std::cos(angle), std::sin(angle)};
  glm::vec2 half = rect.size * 0.5f;
  float reach = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    // The nearer side ends the ray. An axis the ray hardly moves along is skipped to avoid
    // dividing by almost zero; the other axis then sets the limit, because sine and cosine are
    // never both near zero. In a 200 by 100 rectangle, 45 degrees ends 50 right of and 50 below
    // the centre.
    if (std::abs(direction[axis]) > 1e-6f) reach = std::min(reach, half[axis] / std::abs(direction[axis]));
  }
  return rect.Center() + direction * reach;
}

void AddRadial(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, const FillSpec& fill, gfx::Color color) {
  constexpr float kTau = glm::two_pi<float>();
  // Indexed by origin: bottom, right, top, left. With y pointing down, a positive quarter turn
  // points to the bottom.
  const float starts[4] = {glm::half_pi<float>(), 0, -glm::half_pi<float>(), glm::pi<float>()};
  float start = starts[std::clamp(fill.origin, 0, 3)];
  float sign = fill.clockwise ? 1.0f : -1.0f;
  float sweep = fill.amount * kTau;
  // Cut the sweep at every corner, so that each triangle's outer edge lies on one side of the rectangle.
  std::vector<float> cuts{0, sweep};
  glm::vec2 half = rect.size * 0.5f;
  const glm::vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
  for (auto corner : corners) {
    // The corner's distance along the sweep, in the direction of the fill. Two full turns are
    // added because fmod keeps the sign of a negative input. For a square filled clockwise from
    // the bottom, the bottom left corner at 135 degrees lies 45 along.
    float along = std::fmod((std::atan2(corner.y, corner.x) - start) * sign + 2 * kTau, kTau);
    // Corners at either end of the sweep are left out, as they would only add an empty triangle.
    if (along > 0 && along < sweep) cuts.push_back(along);
  }
  // Corners are found in a fixed order, not in sweep order. Half of that square gives cuts at 0,
  // 45, 135 and 180 degrees, so three triangles.
  std::sort(cuts.begin(), cuts.end());
  glm::vec2 centre = rect.Center();
  gfx::Vertex middle{centre, color, UvOf(rect, centre)};
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    glm::vec2 a = EdgePoint(rect, start + sign * cuts[i]);
    glm::vec2 b = EdgePoint(rect, start + sign * cuts[i + 1]);
    mesh.AddTriangle(texture, middle, {a, color, UvOf(rect, a)}, {b, color, UvOf(rect, b)});
  }
}

}  // namespace

void AddFilled(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, const FillSpec& fill, gfx::Color color) {
  FillSpec clamped = fill;
  clamped.amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (clamped.amount <= 0) return;
  if (fill.method == FillMethod::Radial360) {
    AddRadial(mesh, texture, rect, clamped, color);
  } else {
    AddStraight(mesh, texture, rect, clamped, color);
  }
}

Rect2 FitAspect(Rect2 rect, glm::vec2 aspect) {
  if (aspect.x <= 0 || aspect.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
  // The tighter side decides: a 200 by 100 picture in a 100 by 100 rectangle scales by 0.5 to 100
  // by 50, with 25 free above and below.
  float scale = std::min(rect.size.x / aspect.x, rect.size.y / aspect.y);
  glm::vec2 size = aspect * scale;
  return {rect.Center() - size * 0.5f, size};
}

}  // namespace engine::ui
