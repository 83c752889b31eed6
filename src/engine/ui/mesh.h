#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/rect_transform.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/color.h"
#include "engine/gfx/draw_list.h"

namespace engine::ui {

// Triangles of one texture in a graphic's own space: canvas units, the pivot at the origin.
struct MeshPart {
  gfx::BitmapRef texture;
  std::vector<gfx::Vertex> vertices;
};

// What a graphic draws, built once and kept until the graphic, its size or its scale on screen change.
class Mesh {
 public:
  void Clear() { parts_.clear(); }
  bool Empty() const { return parts_.empty(); }
  const std::vector<MeshPart>& Parts() const { return parts_; }

  void AddTriangle(const gfx::BitmapRef& texture, const gfx::Vertex& a, const gfx::Vertex& b, const gfx::Vertex& c);
  // An axis-aligned quad with its texture coordinates running from uvMin to uvMax.
  void AddQuad(const gfx::BitmapRef& texture, Rect2 area, glm::vec2 uvMin, glm::vec2 uvMax, gfx::Color color);
  // Any quad, its corners clockwise from the one where the texture's top-left goes.
  void AddQuad(const gfx::BitmapRef& texture, const std::array<glm::vec2, 4>& corners, gfx::Color color);

 private:
  // Two triangles; the corners go clockwise.
  void AddCorners(const gfx::BitmapRef& texture, const std::array<gfx::Vertex, 4>& corners);
  std::vector<gfx::Vertex>& VerticesFor(const gfx::BitmapRef& texture);
  std::vector<MeshPart> parts_;
};

// Where a mesh lands on the window: its object's transform, then the canvas's pixel mapping.
struct PixelMapping {
  glm::vec2 origin{0, 0};
  float pixelsPerUnit = 1;
  glm::vec2 ToPixels(glm::vec2 canvas) const { return origin + canvas * pixelsPerUnit; }
};

struct EmitState {
  float alpha = 1;
  gfx::Color tint = gfx::Color::White();
  glm::vec2 offset{0, 0};  // canvas units, added after the object's transform
  std::optional<gfx::ClipRect> clip;
};

// Appends the mesh in window pixels, merging with the previous command where texture and clip agree.
void EmitMesh(const Mesh& mesh, const RectTransform& transform, const PixelMapping& mapping, const EmitState& state,
              gfx::DrawList& list);

}  // namespace engine::ui
