#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// An axis-aligned rectangle in canvas units (the 1080-wide reference canvas), y growing downwards.
struct Rect2 {
  glm::vec2 min{0, 0};
  glm::vec2 size{0, 0};
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
};

// Where an object sits inside its parent: anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own), an offset of the pivot from the anchors, a size beyond the anchors' span,
// a scale and a rotation about the pivot. Every scene object has one.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  glm::vec3 LocalScale() const { return localScale_; }
  float Rotation() const { return rotation_; }  // degrees, clockwise on screen

  void SetAnchorMin(glm::vec2 value);
  void SetAnchorMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 value);
  void SetAnchoredPosition(glm::vec2 value);
  void SetSizeDelta(glm::vec2 value);
  void SetLocalScale(glm::vec3 value);
  void SetRotation(float degrees);
  // Sets the size along each axis, keeping the anchors (size = anchors' span + size delta).
  void SetSize(glm::vec2 size);

  // The object's rectangle in its own space (before scale and rotation), relative to its pivot.
  Rect2 LocalRect() const;
  // The parent's rectangle in the parent's space, or the canvas for a root object.
  Rect2 ParentRect() const;
  // From the object's own space (pivot at the origin) to canvas units.
  const glm::mat3& LocalToWorld() const;
  glm::vec2 TransformPoint(glm::vec2 local) const;
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  // The pivot's place on the canvas; setting it moves the anchored position to match.
  glm::vec2 Position() const;
  void SetPosition(glm::vec2 world);
  // The axis-aligned bounds of the four corners on the canvas.
  Rect2 WorldBounds() const;
  // The product of the scales of this object and its ancestors.
  glm::vec2 LossyScale() const;

  // The object moved or resized: it and its whole subtree must be placed again.
  void Invalidate() const;

  // While the runtime lays out right to left, every object is placed as the mirror image of its
  // left-to-right place in its parent, its own drawing unturned; one that keeps direction stays where
  // it is, with its whole subtree, for what every device must show alike.
  bool KeepsDirection() const { return keepsDirection_; }
  void SetKeepsDirection(bool keeps);
  bool Mirrored() const;

 private:
  // Anchors, pivot and offset as the object is placed this frame: mirrored or as set.
  struct Placement {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
  };
  Placement Placed() const;
  void Changed();
  GameObject& owner_;
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
  glm::vec3 localScale_{1, 1, 1};
  float rotation_ = 0;
  bool keepsDirection_ = false;
  // Both are kept until Invalidate: the layouts read rectangles many times a frame, and each one
  // would otherwise be worked out again up the whole chain of parents.
  mutable glm::mat3 world_{1.0f};
  mutable Rect2 local_;
  mutable bool worldValid_ = false;
  mutable bool localValid_ = false;
};

}  // namespace engine
