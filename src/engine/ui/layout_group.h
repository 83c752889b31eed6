#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The base of layouts that place the active children of their object inside its padding.
class LayoutGroup : public Component, public LayoutDriver, public LayoutSource {
 public:
  static constexpr std::string_view kTypeName = "LayoutGroup";
  static void Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("paddingLeft", &LayoutGroup::paddingLeft_)
        .Field("paddingRight", &LayoutGroup::paddingRight_)
        .Field("paddingTop", &LayoutGroup::paddingTop_)
        .Field("paddingBottom", &LayoutGroup::paddingBottom_)
        .Field("childAlignment", &LayoutGroup::childAlignment_);
  }

  void SetPadding(float left, float top, float right, float bottom);
  ChildAlignment Alignment() const { return childAlignment_; }
  void SetAlignment(ChildAlignment alignment);

  std::uint64_t LayoutSignature() const override;
  int LayoutPhase() const override { return 1; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<GameObject*> LayoutChildren() const;
  glm::vec2 PaddingSize() const { return {paddingLeft_ + paddingRight_, paddingTop_ + paddingBottom_}; }
  glm::vec2 PaddingStart() const { return {paddingLeft_, paddingTop_}; }
  // 0, 0.5 or 1 along each axis.
  glm::vec2 AlignmentFraction() const;
  // Puts a child at a place (from the object's top-left corner) with a size, anchoring it there.
  void Place(GameObject& child, glm::vec2 topLeft, glm::vec2 size) const;
  void Changed() { Owner().Touch(); }

 private:
  float paddingLeft_ = 0;
  float paddingRight_ = 0;
  float paddingTop_ = 0;
  float paddingBottom_ = 0;
  ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
};

// Children one after another along an axis: a row (left to right) or a column (top to bottom).
class LinearLayout : public LayoutGroup {
 public:
  static constexpr std::string_view kTypeName = "LinearLayout";
  static void Describe(TypeBuilder<LinearLayout>& t) {
    t.Base<LayoutGroup>("LayoutGroup")
        .Field("spacing", &LinearLayout::spacing_)
        .Field("controlChildWidth", &LinearLayout::controlChildWidth_)
        .Field("controlChildHeight", &LinearLayout::controlChildHeight_)
        .Field("expandChildWidth", &LinearLayout::expandChildWidth_)
        .Field("expandChildHeight", &LinearLayout::expandChildHeight_);
  }

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  // Control: the layout sets the children's size on that axis to their preferred size. Expand:
  // they share the room left over (along the axis) or fill it (across).
  void SetChildControl(bool width, bool height);
  void SetChildExpand(bool width, bool height);

  glm::vec2 PreferredSize() const override;
  void ApplyLayout() override;

 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}

 private:
  glm::vec2 ChildSize(const GameObject& child) const;
  int axis_;
  float spacing_ = 0;
  bool controlChildWidth_ = false;
  bool controlChildHeight_ = false;
  bool expandChildWidth_ = false;
  bool expandChildHeight_ = false;
};

class RowLayout final : public LinearLayout {
 public:
  static constexpr std::string_view kTypeName = "RowLayout";
  static void Describe(TypeBuilder<RowLayout>& t) { t.Base<LinearLayout>("LinearLayout"); }
  RowLayout() : LinearLayout(0) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  static constexpr std::string_view kTypeName = "ColumnLayout";
  static void Describe(TypeBuilder<ColumnLayout>& t) { t.Base<LinearLayout>("LinearLayout"); }
  ColumnLayout() : LinearLayout(1) {}
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ChildAlignment> {
  static constexpr std::array<std::string_view, 9> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
};
