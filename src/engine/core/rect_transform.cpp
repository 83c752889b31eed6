/*
 * Works out where a rectangle lies on the canvas from its anchors, pivot, offset, size, rotation
 * and scale. Setters store the unmirrored values and drop the cached rectangle and matrix of the
 * whole subtree; the getters rebuild them on demand, asking the parent first. Mirroring for
 * right-to-left layout is applied while placing, so stored values never change with it.
 */
#include "engine/core/rect_transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

glm::mat3 Translation(glm::vec2 offset) {
  glm::mat3 m(1.0f);
  // glm matrices are indexed by column, so the third column holds the offset.
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}

// Scales first, then rotates. With y growing downwards a positive angle turns clockwise: at 90
// degrees (1, 0) becomes (0, 1), which points down.
glm::mat3 RotationScale(float degrees, glm::vec2 scale) {
  float radians = degrees * glm::pi<float>() / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  return m;
}

}  // namespace

void RectTransform::Changed() {
  Invalidate();
  owner_.Touch();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  // Setting an equal value returns early, which spares the subtree's caches and leaves the owner
  // untouched.
  if (value == anchorMin_) return;
  anchorMin_ = value;
  Changed();
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
  if (value == anchorMax_) return;
  anchorMax_ = value;
  Changed();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}
void RectTransform::SetPivot(glm::vec2 value) {
  if (value == pivot_) return;
  pivot_ = value;
  Changed();
}
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  if (value == anchoredPosition_) return;
  anchoredPosition_ = value;
  Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (value == sizeDelta_) return;
  sizeDelta_ = value;
  Changed();
}
void RectTransform::SetLocalScale(glm::vec3 value) {
  if (value == localScale_) return;
  localScale_ = value;
  Changed();
}
void RectTransform::SetRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  Changed();
}

void RectTransform::SetKeepsDirection(bool keeps) {
  if (keeps == keepsDirection_) return;
  keepsDirection_ = keeps;
  Changed();
}

// The walk starts at the object itself, so a flag on it or on any ancestor stops the mirroring.
bool RectTransform::Mirrored() const {
  if (!owner_.GetRuntime().RightToLeft()) return false;
  for (const GameObject* at = &owner_; at != nullptr; at = at->Parent()) {
    if (at->Rect().keepsDirection_) return false;
  }
  return true;
}

RectTransform::Placement RectTransform::Placed() const {
  if (!Mirrored()) return {anchorMin_, anchorMax_, pivot_, anchoredPosition_};
  // The low and high anchors trade places so that low stays below high: a span of 0 to 0.25
  // becomes 0.75 to 1. An offset of 20 to the right becomes 20 to the left.
  return {{1 - anchorMax_.x, anchorMin_.y},
          {1 - anchorMin_.x, anchorMax_.y},
          {1 - pivot_.x, pivot_.y},
          {-anchoredPosition_.x, anchoredPosition_.y}};
}

void RectTransform::SetSize(glm::vec2 size) {
  Rect2 parent = ParentRect();
  // In a parent 1000 wide, anchors 0 and 1 with a wanted width of 900 give a delta of -100.
  // Mirroring keeps the anchors' span, so the unmirrored anchors serve here.
  SetSizeDelta(size - (anchorMax_ - anchorMin_) * parent.size);
}

Rect2 RectTransform::ParentRect() const {
  if (const GameObject* parent = owner_.Parent()) return parent->Rect().LocalRect();
  return {{0, 0}, owner_.GetRuntime().CanvasSize()};
}

Rect2 RectTransform::LocalRect() const {
  if (localValid_) return local_;
  Rect2 parent = ParentRect();
  glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
  // The pivot is the origin: a size of 200 by 100 with a centred pivot starts at (-100, -50).
  local_ = {-Placed().pivot * size, size};
  localValid_ = true;
  return local_;
}

const glm::mat3& RectTransform::LocalToWorld() const {
  if (worldValid_) return world_;
  Rect2 parent = ParentRect();
  const Placement placed = Placed();
  glm::vec2 anchorLow = parent.min + placed.anchorMin * parent.size;
  glm::vec2 anchorHigh = parent.min + placed.anchorMax * parent.size;
  // With a parent from x = -500 to 500, both anchors at 0.5 and an offset of 20, the anchors meet
  // at 0 and the pivot lands at 20.
  glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * placed.pivot + placed.anchoredPosition;
  glm::mat3 parentToWorld = owner_.Parent() != nullptr ? owner_.Parent()->Rect().LocalToWorld() : glm::mat3(1.0f);
  // Applied to a point from right to left: scale and rotation about the pivot, the move into the
  // parent's space, then the parent's own transform.
  world_ = parentToWorld * Translation(pivotInParent) * RotationScale(rotation_, glm::vec2(localScale_));
  worldValid_ = true;
  return world_;
}

glm::vec2 RectTransform::TransformPoint(glm::vec2 local) const {
  return glm::vec2(LocalToWorld() * glm::vec3(local, 1.0f));
}

glm::vec2 RectTransform::InverseTransformPoint(glm::vec2 world) const {
  return glm::vec2(glm::inverse(LocalToWorld()) * glm::vec3(world, 1.0f));
}

glm::vec2 RectTransform::Position() const { return TransformPoint({0, 0}); }

void RectTransform::SetPosition(glm::vec2 world) {
  glm::mat3 parentToWorld = owner_.Parent() != nullptr ? owner_.Parent()->Rect().LocalToWorld() : glm::mat3(1.0f);
  glm::vec2 inParent = glm::vec2(glm::inverse(parentToWorld) * glm::vec3(world, 1.0f));
  glm::vec2 current = glm::vec2(glm::inverse(parentToWorld) * glm::vec3(Position(), 1.0f));
  // The difference is taken in the parent's space, where the offset is measured, so anchors and
  // pivot need not be solved for. When mirrored, placing negates the x offset, so a move of +10
  // must be stored as -10.
  glm::vec2 shift = inParent - current;
  if (Mirrored()) shift.x = -shift.x;
  SetAnchoredPosition(anchoredPosition_ + shift);
}

Rect2 RectTransform::WorldBounds() const {
  Rect2 local = LocalRect();
  glm::vec2 corners[4] = {local.min, {local.Max().x, local.min.y}, local.Max(), {local.min.x, local.Max().y}};
  glm::vec2 low = TransformPoint(corners[0]);
  glm::vec2 high = low;
  // Rotation can make any corner the outermost one, so all four are transformed.
  for (auto corner : corners) {
    glm::vec2 point = TransformPoint(corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high - low};
}

glm::vec2 RectTransform::LossyScale() const {
  glm::vec2 scale(localScale_);
  for (const GameObject* parent = owner_.Parent(); parent != nullptr; parent = parent->Parent()) {
    scale *= glm::vec2(parent->Rect().LocalScale());
  }
  return scale;
}

void RectTransform::Invalidate() const {
  // A child's cached values are worked out from its parent's, so below an object that keeps
  // neither, nothing is kept.
  if (!worldValid_ && !localValid_) return;
  worldValid_ = false;
  localValid_ = false;
  // Children go too, because their matrices and stretched sizes derive from this object's.
  for (std::size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).Rect().Invalidate();
}

}  // namespace engine
