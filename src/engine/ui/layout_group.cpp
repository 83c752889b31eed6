/*
 * Arranges a parent's children in a row or column and reports the size that the arrangement would
 * like to have. A group belongs to the layout pass while it is enabled; the pass compares its
 * signature and calls ApplyLayout when the signature differs. Setters store a value and touch the
 * owner, whose version is part of that signature. ApplyLayout and PreferredSize measure children
 * through the same ChildSize, but only ApplyLayout moves them, through Place.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace engine::ui {

void LayoutGroup::SetPadding(float left, float top, float right, float bottom) {
  paddingLeft_ = left;
  paddingTop_ = top;
  paddingRight_ = right;
  paddingBottom_ = bottom;
  Changed();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment) {
  childAlignment_ = alignment;
  Changed();
}

void LayoutGroup::Awake() { UiSystem::Of(GetRuntime()); }
// The group is passed twice: as the component that identifies the entry, which is all OnDisable
// needs to remove it, and as the driver to run.
void LayoutGroup::OnEnable() { UiSystem::Of(GetRuntime()).Layouts().Add(*this, *this); }
void LayoutGroup::OnDisable() { UiSystem::Of(GetRuntime()).Layouts().Remove(*this); }

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> children;
  for (GameObject* child : Owner().Children()) {
    // A child skipped here takes neither room nor spacing, and Place is not called on it.
    if (child->ActiveSelf() && !IgnoresLayout(*child)) children.push_back(child);
  }
  return children;
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  const int index = static_cast<int>(childAlignment_);
  const int column = index % 3;
  const int row = index / 3;  // alignments run left to right, then top to bottom
  // MiddleRight is 5, so column 2 and row 1 give {1, 0.5}. This relies on the declared order of
  // the enum.
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

std::uint64_t LayoutGroup::LayoutSignature() const {
  Signature signature;
  signature.Add(Owner().Version()).Add(Rect().LocalRect().size);
  for (GameObject* child : Owner().Children()) {
    // Inactive children count too, so switching one on or off shows in the signature; only active
    // ones are measured.
    signature.Add(child).Add(std::uint64_t{child->ActiveSelf()}).Add(child->Version());
    if (child->ActiveSelf()) signature.Add(PreferredSizeOf(*child));
  }
  return signature.Value();
}

void LayoutGroup::Place(GameObject& child, glm::vec2 topLeft, glm::vec2 size) const {
  RectTransform& rect = child.Rect();
  // With both anchors on one point, the size delta is the whole size and does not depend on the
  // parent's size.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  // The position is that of the pivot: a 100 by 40 child with a centred pivot placed at (10, 10)
  // gets (60, 30).
  rect.SetAnchoredPosition(topLeft + rect.Pivot() * size);
}

void LinearLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  Changed();
}

void LinearLayout::SetChildControl(bool width, bool height) {
  controlChildWidth_ = width;
  controlChildHeight_ = height;
  Changed();
}

void LinearLayout::SetChildExpand(bool width, bool height) {
  expandChildWidth_ = width;
  expandChildHeight_ = height;
  Changed();
}

glm::vec2 LinearLayout::ChildSize(const GameObject& child) const {
  glm::vec2 current = child.Rect().LocalRect().size;
  glm::vec2 preferred = PreferredSizeOf(child);
  return {controlChildWidth_ ? preferred.x : current.x, controlChildHeight_ ? preferred.y : current.y};
}

glm::vec2 LinearLayout::PreferredSize() const {
  const int cross = 1 - axis_;
  glm::vec2 total{0, 0};
  auto children = LayoutChildren();
  for (GameObject* child : children) {
    glm::vec2 size = ChildSize(*child);
    total[axis_] += size[axis_];
    total[cross] = std::max(total[cross], size[cross]);
  }
  // Three children with spacing 10 add 20. The check matters because size() is unsigned, and 0 - 1
  // would wrap to a huge number.
  if (!children.empty()) total[axis_] += spacing_ * static_cast<float>(children.size() - 1);
  return total + PaddingSize();
}

void LinearLayout::ApplyLayout() {
  const int cross = 1 - axis_;
  const bool control[2] = {controlChildWidth_, controlChildHeight_};
  const bool expand[2] = {expandChildWidth_, expandChildHeight_};
  // Padding larger than the object leaves zero room, not a negative size.
  glm::vec2 inner = glm::max(Rect().LocalRect().size - PaddingSize(), glm::vec2(0, 0));
  auto children = LayoutChildren();
  std::vector<glm::vec2> sizes;
  float used = 0;
  for (GameObject* child : children) {
    sizes.push_back(ChildSize(*child));
    used += sizes.back()[axis_];
  }
  if (!children.empty()) used += spacing_ * static_cast<float>(children.size() - 1);
  // Children that need more than the room leave no spare: they start at the padding and run past
  // the far end.
  float spare = std::max(0.0f, inner[axis_] - used);
  if (expand[axis_] && !children.empty()) {
    float share = spare / static_cast<float>(children.size());
    for (auto& size : sizes) size[axis_] += share;
    // Once shared out, nothing is left for alignment along the axis. With 300 inside and three
    // children using 240, each grows by 20.
    spare = 0;
  }
  glm::vec2 align = AlignmentFraction();
  float along = PaddingStart()[axis_] + spare * align[axis_];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i];
    // Filling across takes both flags; with only one of them the child keeps its measured size and
    // is aligned instead.
    if (expand[cross] && control[cross]) size[cross] = inner[cross];
    glm::vec2 topLeft;
    topLeft[axis_] = along;
    topLeft[cross] = PaddingStart()[cross] + (inner[cross] - size[cross]) * align[cross];
    Place(*children[i], topLeft, size);
    along += size[axis_] + spacing_;
  }
}

}  // namespace engine::ui
