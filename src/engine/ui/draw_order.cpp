/*
 * Flattens the loaded scenes into one list of graphics in draw order. CollectRoots finds the
 * canvases that draw on their own, which are sorted and then walked one by one with Visit, parents
 * before children. Inherited gives each root the state its ancestors impose, so a separately drawn
 * canvas still fades, clips and sinks with them.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// What the walk hands down. It is passed by value, so what one child adds never reaches its
// siblings. `owner` is the nearest enabled selectable at or above the object.
struct WalkState {
  float alpha = 1;
  gfx::Color tint = gfx::Color::White();
  glm::vec2 offset{0, 0};
  std::optional<Rect2> clip;
  bool blocksRaycasts = true;
  Selectable* owner = nullptr;
};

Rect2 Intersect(const Rect2& a, const Rect2& b) {
  glm::vec2 low = glm::max(a.min, b.min);
  // Keeps the size from going negative: spans 0..10 and 20..30 give low 20 and high 10, which is
  // raised to 20 for a width of 0.
  glm::vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
  return {low, high - low};
}

// What an object imposes on its own graphics and everything below it.
WalkState ApplyOwn(const GameObject& object, WalkState state) {
  for (auto* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    state.alpha *= group->Alpha();
    // Once a group lets raycasts through, no group further down can block them again.
    state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
  }
  if (auto* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
    Rect2 bounds = object.Rect().WorldBounds();
    // The mask moves with a held button above it, as the graphics it clips do.
    bounds.min += state.offset;
    state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
  }
  if (auto* selectable = object.GetComponent<Selectable>(); selectable != nullptr && selectable->Enabled()) {
    state.owner = selectable;
    if (!selectable->IsInteractable()) state.tint = state.tint * selectable->DisabledColor();
  }
  return state;
}

// A held button's content sinks, its own art stays.
WalkState ForChildren(const GameObject& object, WalkState state) {
  if (auto* selectable = object.GetComponent<Selectable>();
      selectable != nullptr && selectable->Enabled() && selectable->Pressed()) {
    state.offset += selectable->PressedOffset();
  }
  return state;
}

WalkState Inherited(const GameObject& object) {
  std::vector<const GameObject*> ancestors;
  for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) ancestors.push_back(above);
  WalkState state;
  // Outermost ancestor first, since a mask's bounds need the offset gathered above it.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) state = ForChildren(**it, ApplyOwn(**it, state));
  return state;
}

bool StartsOwnDrawing(const GameObject& object) {
  auto* canvas = object.GetComponent<Canvas>();
  return canvas != nullptr && canvas->Enabled() && canvas->IsSortingRoot();
}

void CollectRoots(GameObject& object, std::vector<Canvas*>& roots) {
  if (!object.ActiveInHierarchy()) return;
  // The search goes on below a root, because a nested canvas that overrides sorting is a root of
  // its own.
  if (StartsOwnDrawing(object)) roots.push_back(object.GetComponent<Canvas>());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectRoots(object.Child(i), roots);
}

void Visit(GameObject& object, WalkState state, const GameObject& root, std::vector<DrawItem>& items) {
  if (!object.ActiveInHierarchy()) return;
  // Such a canvas has its own entry among the roots, so walking into it here would list its
  // graphics twice. The root itself also passes the test and must be let through.
  if (&object != &root && StartsOwnDrawing(object)) return;
  state = ApplyOwn(object, state);
  for (auto* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->Enabled()) continue;
    // The last value tells whether the graphic sits on the selectable's own object and not below
    // it.
    items.push_back({graphic, state.alpha, state.tint, state.offset, state.clip, state.blocksRaycasts, state.owner,
                     state.owner != nullptr && &state.owner->Owner() == &object});
  }
  state = ForChildren(object, state);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), state, root, items);
}

}  // namespace

std::vector<DrawItem> CollectDrawOrder(Runtime& runtime) {
  std::vector<Canvas*> roots;
  for (Scene* scene : runtime.LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectRoots(scene->Root(i), roots);
  }
  // Must be stable, so that canvases of equal order stay as CollectRoots found them.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  std::vector<DrawItem> items;
  for (Canvas* canvas : roots) Visit(canvas->Owner(), Inherited(canvas->Owner()), canvas->Owner(), items);
  return items;
}

gfx::ClipRect ToPixelClip(const Rect2& clip, const PixelMapping& mapping) {
  // Rounds outwards so that partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to 21, a
  // width of 11.
  glm::vec2 low = glm::floor(mapping.ToPixels(clip.min));
  glm::vec2 high = glm::ceil(mapping.ToPixels(clip.Max()));
  return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
          static_cast<int>(high.y - low.y)};
}

}  // namespace engine::ui
