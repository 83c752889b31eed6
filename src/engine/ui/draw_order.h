#pragma once

#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh.h"

namespace engine::ui {

class Selectable;

// One graphic in the order it is drawn, with what its ancestors impose on it.
struct DrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1;
  gfx::Color tint = gfx::Color::White();
  glm::vec2 offset{0, 0};     // canvas units; a held button's content sinks
  std::optional<Rect2> clip;  // canvas units, from the masks above
  bool blocksRaycasts = true;
  // The nearest selectable at or above the graphic, and whether the graphic is on its object (its
  // art, which takes the selectable's minimum hit area).
  Selectable* owner = nullptr;
  bool ownersArt = false;
};

// Every active graphic of every canvas, back to front: canvases by sorting order (ties by hierarchy
// order), each one's graphics in hierarchy order.
std::vector<DrawItem> CollectDrawOrder(Runtime& runtime);

// The pixels a canvas rectangle covers, rounded outwards.
gfx::ClipRect ToPixelClip(const Rect2& clip, const PixelMapping& mapping);

}  // namespace engine::ui
