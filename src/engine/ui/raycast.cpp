/*
 * Finds the graphic under a point by walking the draw order from front to back. The first graphic
 * whose real rectangle holds the point ends the search; until then, the closest margin hit is
 * remembered. Tests run in each graphic's local space, while margin distances are compared in
 * canvas units.
 */
#include "engine/ui/raycast.h"

#include <algorithm>
#include <limits>

#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// The point in the graphic's own space, where its rectangle is LocalRect().
glm::vec2 ToLocal(const DrawItem& item, glm::vec2 point) { return item.graphic->Rect().InverseTransformPoint(point); }

// The rectangle grown evenly about its centre to the minimum hit size, in local units.
Rect2 HitArea(const DrawItem& item) {
  Rect2 art = item.graphic->Rect().LocalRect();
  // Only the art of a widget's owner grows; other graphics keep their own rectangle.
  if (!item.ownersArt) return art;
  glm::vec2 scale = glm::abs(item.graphic->Rect().LossyScale());
  float minimum = item.owner->MinimumHitSize();
  // The minimum is in canvas units and is divided by the scale: 44 at scale 0.5 asks for 88 local
  // units. The tiny floor prevents division by zero.
  glm::vec2 wanted = glm::max(art.size, glm::vec2(minimum) / glm::max(scale, glm::vec2(1e-6f)));
  return {art.Center() - wanted * 0.5f, wanted};
}

float DistanceOutside(const Rect2& rect, glm::vec2 point) {
  // Clamping gives the nearest point of the rectangle, so a point inside has distance 0.
  glm::vec2 nearest = glm::clamp(point, rect.min, rect.Max());
  return glm::length(point - nearest);
}

}  // namespace

Graphic* Raycast(const std::vector<DrawItem>& order, glm::vec2 point) {
  Graphic* marginHit = nullptr;
  float marginDistance = std::numeric_limits<float>::max();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const DrawItem& item = *it;
    if (!item.blocksRaycasts || !item.graphic->RaycastTarget()) continue;
    if (item.clip && !item.clip->Contains(point)) continue;
    glm::vec2 local = ToLocal(item, point);
    Rect2 art = item.graphic->Rect().LocalRect();
    if (art.Contains(local)) {
      bool ofAWidget = item.owner != nullptr && item.owner->MinimumHitSize() > 0;
      // A margin in front beats plain art behind it, such as a background, but yields to art whose
      // owner has a minimum hit size.
      return marginHit != nullptr && !ofAWidget ? marginHit : item.graphic;
    }
    if (item.ownersArt && HitArea(item).Contains(local)) {
      float distance = DistanceOutside(art, local) * std::max(glm::abs(item.graphic->Rect().LossyScale()).x, 1e-6f);
      // With a strict comparison, the graphic in front keeps a tie.
      if (distance < marginDistance) {
        marginDistance = distance;
        marginHit = item.graphic;
      }
    }
  }
  return marginHit;
}

}  // namespace engine::ui
