/*
 * Collects a graphic's triangles into parts by texture, then turns them into draw commands in
 * window pixels. Every shape ends up in AddTriangle, which appends to the part chosen by
 * VerticesFor. Order is drawing order, so both parts and commands merge only with the one directly
 * before them.
 */
#include "engine/ui/mesh.h"

namespace engine::ui {

std::vector<gfx::Vertex>& Mesh::VerticesFor(const gfx::BitmapRef& texture) {
  // Only the last part is compared: textures A, B, A give three parts, because joining the two A's
  // would change what covers what. The returned reference holds only until another part is added.
  if (parts_.empty() || parts_.back().texture != texture) parts_.push_back({texture, {}});
  return parts_.back().vertices;
}

void Mesh::AddTriangle(const gfx::BitmapRef& texture, const gfx::Vertex& a, const gfx::Vertex& b,
                       const gfx::Vertex& c) {
  auto& vertices = VerticesFor(texture);
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
}

void Mesh::AddQuad(const gfx::BitmapRef& texture, Rect2 area, glm::vec2 uvMin, glm::vec2 uvMax, gfx::Color color) {
  glm::vec2 low = area.min;
  glm::vec2 high = area.Max();
  AddCorners(texture, {{{low, color, uvMin},
                        {{high.x, low.y}, color, {uvMax.x, uvMin.y}},
                        {high, color, uvMax},
                        {{low.x, high.y}, color, {uvMin.x, uvMax.y}}}});
}

void Mesh::AddQuad(const gfx::BitmapRef& texture, const std::array<glm::vec2, 4>& corners, gfx::Color color) {
  AddCorners(texture, {{{corners[0], color, {0, 0}},
                        {corners[1], color, {1, 0}},
                        {corners[2], color, {1, 1}},
                        {corners[3], color, {0, 1}}}});
}

void Mesh::AddCorners(const gfx::BitmapRef& texture, const std::array<gfx::Vertex, 4>& corners) {
  // Both triangles share the diagonal from corner 0 to corner 2, and there are no indices, so a
  // quad costs six vertices.
  AddTriangle(texture, corners[0], corners[1], corners[2]);
  AddTriangle(texture, corners[0], corners[2], corners[3]);
}

namespace {
bool SameClip(const std::optional<gfx::ClipRect>& a, const std::optional<gfx::ClipRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Two missing clips are equal; past the first test, a having a value means that b has one too.
  return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

void EmitMesh(const Mesh& mesh, const RectTransform& transform, const PixelMapping& mapping, const EmitState& state,
              gfx::DrawList& list) {
  gfx::Color multiply = state.tint;
  multiply.a *= state.alpha;
  for (const auto& part : mesh.Parts()) {
    // The last command may come from an earlier mesh, so neighbouring graphics with the same
    // texture and clip share one command.
    bool merge = !list.commands.empty() && list.commands.back().texture == part.texture &&
                 SameClip(list.commands.back().clip, state.clip);
    if (!merge) list.commands.push_back({part.texture, {}, state.clip});
    auto& out = list.commands.back().vertices;
    for (const auto& vertex : part.vertices) {
      // The offset is added before the pixel mapping and so scales with it: 2 units at 1.5 pixels
      // per unit move the mesh by 3 pixels.
      glm::vec2 canvas = transform.TransformPoint(vertex.position) + state.offset;
      out.push_back({mapping.ToPixels(canvas), vertex.color * multiply, vertex.uv});
    }
  }
}

}  // namespace engine::ui
