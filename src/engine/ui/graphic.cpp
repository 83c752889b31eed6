/*
 * Counts a graphic's state changes in revision_, which CurrentMesh compares with the revision it
 * last built; the two start at 1 and 0, so the first call builds.
 */
#include "engine/ui/graphic.h"

#include <cmath>

namespace engine::ui {

void Graphic::SetColor(gfx::Color color) { Set(color_, color); }

void Graphic::Changed() {
  ++revision_;
  Owner().Touch();
}

float Graphic::PixelScale() const {
  glm::vec2 scale = glm::abs(Rect().LossyScale()) * GetRuntime().PixelsPerUnit();
  float largest = std::max(scale.x, scale.y);
  if (largest <= 0) return 0;
  constexpr float kStepsPerOctave = 8;
  // Rounds up to the next of eight steps per doubling: 1.05 becomes about 1.09, while the small
  // subtraction keeps an exact 1 at 1.
  return std::exp2(std::ceil(std::log2(largest) * kStepsPerOctave - 1e-4f) / kStepsPerOctave);
}

const Mesh& Graphic::CurrentMesh(float pixelScale) {
  Rect2 rect = Rect().LocalRect();
  bool same = builtRevision_ == revision_ && builtScale_ == pixelScale && builtRect_.min == rect.min &&
              builtRect_.size == rect.size;
  if (same) return mesh_;
  mesh_.Clear();
  BuildMesh(mesh_, {rect, pixelScale});
  builtRevision_ = revision_;
  builtRect_ = rect;
  builtScale_ = pixelScale;
  return mesh_;
}

}  // namespace engine::ui
