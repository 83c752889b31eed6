#pragma once

#include "engine/core/engine.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

// Moves its content inside its viewport (which clips it, given a RectMask) by drag and by wheel.
// A drag past an end stretches elastically and springs back; a released drag glides on and slows.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  static constexpr std::string_view kTypeName = "ScrollView";
  static void Describe(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::content_)
        .Field("viewport", &ScrollView::viewport_)
        .Field("horizontal", &ScrollView::horizontal_)
        .Field("vertical", &ScrollView::vertical_)
        .Field("inertia", &ScrollView::inertia_)
        .Field("decelerationRate", &ScrollView::decelerationRate_)
        .Field("elasticity", &ScrollView::elasticity_)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity_);
  }

  GameObject* Content() const { return content_.Get(); }
  void SetContent(GameObject* content) { content_ = content; }
  // The viewport, or the scroll view's own object when none is set.
  GameObject& Viewport() const;
  void SetViewport(GameObject* viewport) { viewport_ = viewport; }
  void SetAxes(bool horizontal, bool vertical);
  // 0 to 1 along each axis: x 0 shows the left end, y 1 shows the top end.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  Event<glm::vec2> onValueChanged;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  void LateUpdate() override;

 private:
  // How far the content must move (canvas units) to lie within the ends again.
  glm::vec2 OverShoot(glm::vec2 contentMin) const;
  Rect2 ContentBounds() const;
  // Moves the content by canvas units.
  void MoveBy(glm::vec2 delta);
  glm::vec2 AllowedAxes() const { return {horizontal_ ? 1.0f : 0.0f, vertical_ ? 1.0f : 0.0f}; }

  Handle<GameObject> content_;
  Handle<GameObject> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;  // the share of speed kept after a second
  float elasticity_ = 0.1f;          // seconds to spring back from past an end
  float scrollSensitivity_ = 80;     // canvas units a wheel line
  bool dragging_ = false;
  glm::vec2 dragStartContent_{0, 0};
  glm::vec2 dragStartPointer_{0, 0};
  glm::vec2 velocity_{0, 0};
  glm::vec2 springSpeed_{0, 0};
  glm::vec2 lastDragPosition_{0, 0};
  double lastDragTime_ = 0;
};

}  // namespace engine::ui
