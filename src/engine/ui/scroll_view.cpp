/*
 * Moves a content object behind a viewport by dragging, wheel and inertia. OverShoot is the shared
 * measure of how far a position lies past an end, given as the correction that brings it back.
 * Dragging softens that correction, the wheel applies it in full, and LateUpdate springs it away
 * over several frames. Movement goes through MoveBy, which masks the axes and raises
 * onValueChanged.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Past an end the content follows the finger less and less, never beyond the view's size.
float RubberBand(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a view of 500, pulling 100 past the end gives (1 - 1 / 1.11) * 500, about 49.5. The
  // result nears the view's size but never reaches it.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards zero, as smooth as the frame rate allows.
float SpringTowardsZero(float offset, float& speed, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float temp = (speed + omega * offset) * deltaTime;
  speed = (speed - omega * temp) * decay;
  return (offset + temp) * decay;
}

}  // namespace

GameObject& ScrollView::Viewport() const { return viewport_ ? *viewport_ : Owner(); }

void ScrollView::SetAxes(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

Rect2 ScrollView::ContentBounds() const { return content_ ? content_->Rect().WorldBounds() : Rect2{}; }

glm::vec2 ScrollView::OverShoot(glm::vec2 contentMin) const {
  Rect2 view = Viewport().Rect().WorldBounds();
  Rect2 content = ContentBounds();
  glm::vec2 offset{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float low = view.Max()[axis] - content.size[axis];  // the content's end at the view's end
    float high = view.min[axis];                        // the content's start at the view's start
    // Content that fits has one allowed place, its start at the view's start. Otherwise, with a
    // view from 0 to 300 and content of 800, its start may lie from -500 to 0.
    if (content.size[axis] <= view.size[axis]) low = high;
    if (contentMin[axis] > high)
      offset[axis] = high - contentMin[axis];
    else if (contentMin[axis] < low)
      offset[axis] = low - contentMin[axis];
  }
  return offset * AllowedAxes();
}

void ScrollView::MoveBy(glm::vec2 delta) {
  delta *= AllowedAxes();
  // A zero move returns early, so listeners are not called when nothing moves.
  if (!content_ || delta == glm::vec2(0, 0)) return;
  RectTransform& rect = content_->Rect();
  rect.SetPosition(rect.Position() + delta);
  onValueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollView::NormalizedPosition() const {
  Rect2 view = Viewport().Rect().WorldBounds();
  Rect2 content = ContentBounds();
  // These values stay for an axis whose content fits, and equal those of content at its start.
  glm::vec2 position{0, 1};
  for (int axis = 0; axis < 2; ++axis) {
    float room = content.size[axis] - view.size[axis];
    if (room <= 0) continue;
    float along = std::clamp((view.min[axis] - content.min[axis]) / room, 0.0f, 1.0f);
    // The vertical value is flipped: 1 is the content's start and 0 its end.
    position[axis] = axis == 1 ? 1 - along : along;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  Rect2 view = Viewport().Rect().WorldBounds();
  Rect2 content = ContentBounds();
  glm::vec2 delta{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float room = std::max(0.0f, content.size[axis] - view.size[axis]);
    float along = std::clamp(axis == 1 ? 1 - position[axis] : position[axis], 0.0f, 1.0f);
    delta[axis] = (view.min[axis] - along * room) - content.min[axis];
  }
  // Leftover speed would carry the content away from the position just set.
  velocity_ = {0, 0};
  MoveBy(delta);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  if (!content_) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // The drag is measured from these starting points, not summed from deltas, so the softening past
  // an end does not build up from event to event.
  dragStartContent_ = ContentBounds().min;
  dragStartPointer_ = event.position;
  lastDragPosition_ = event.position;
  lastDragTime_ = GetRuntime().GetTime().realtimeSinceStartup;
}

void ScrollView::OnDrag(const PointerEventData& event) {
  if (!dragging_) return;
  glm::vec2 wanted = dragStartContent_ + (event.position - dragStartPointer_) * AllowedAxes();
  glm::vec2 over = OverShoot(wanted);
  Rect2 view = Viewport().Rect().WorldBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // Adding the correction lands on the limit, and subtracting its softened value gives part of
    // the pull back. With limit 0, view 500 and wanted 100, the correction is -100 and the content
    // ends near 49.5.
    if (over[axis] != 0) wanted[axis] += over[axis] - RubberBand(over[axis], view.size[axis]);
  }
  MoveBy(wanted - ContentBounds().min);
  double now = GetRuntime().GetTime().realtimeSinceStartup;
  float elapsed = static_cast<float>(now - lastDragTime_);
  // Two events with the same time would divide by zero; the speed then stays as it was.
  if (elapsed > 0) {
    glm::vec2 instant = (event.position - lastDragPosition_) / elapsed;
    // Averaging with the earlier speed evens out jitter between events, so one odd sample does not
    // decide the glide.
    velocity_ = glm::mix(velocity_, instant * AllowedAxes(), 0.5f);
  }
  lastDragPosition_ = event.position;
  lastDragTime_ = now;
}

void ScrollView::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
  if (!inertia_) velocity_ = {0, 0};
}

void ScrollView::OnScroll(const PointerEventData& event) {
  if (!content_) return;
  velocity_ = {0, 0};
  // When both axes are on, the wheel moves the vertical one.
  glm::vec2 along = vertical_ ? glm::vec2(0, 1) : glm::vec2(1, 0);
  glm::vec2 wanted = ContentBounds().min - along * event.wheelLines * scrollSensitivity_;
  // The full correction is added at once, so the wheel stops at an end with no stretch or spring.
  MoveBy(wanted + OverShoot(wanted) - ContentBounds().min);
}

void ScrollView::LateUpdate() {
  // During a drag the finger decides the position; spring and inertia would pull against it.
  if (dragging_ || !content_) return;
  float deltaTime = GetRuntime().GetTime().unscaledDeltaTime;
  if (deltaTime <= 0) return;
  glm::vec2 position = ContentBounds().min;
  glm::vec2 over = OverShoot(position);
  if (over == glm::vec2(0, 0) && velocity_ == glm::vec2(0, 0)) return;
  glm::vec2 next = position;
  for (int axis = 0; axis < 2; ++axis) {
    if (over[axis] != 0) {
      // Spring back from past an end; the remaining offset shrinks towards zero.
      float remaining = SpringTowardsZero(-over[axis], springSpeed_[axis], elasticity_, deltaTime);
      next[axis] = position[axis] + over[axis] + remaining;
      // The spring only approaches zero, so the last half unit is snapped to the limit.
      if (std::abs(remaining) < 0.5f) next[axis] = position[axis] + over[axis];
      velocity_[axis] = 0;
    } else {
      springSpeed_[axis] = 0;
      // The power makes the slowdown depend on time, not on frame count: a rate of 0.25 halves the
      // speed in half a second.
      velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
      // Decay alone would take very long to reach zero, and the early return above needs exactly
      // zero.
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      next[axis] = position[axis] + velocity_[axis] * deltaTime;
    }
  }
  MoveBy(next - position);
}

}  // namespace engine::ui
