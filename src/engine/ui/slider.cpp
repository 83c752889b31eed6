/*
 * Turns touches into a value, and the value into anchors for the fill and the handle. A pointer
 * position becomes a share of the track, then a value in the range, which Apply constrains,
 * stores, shows and reports. The value setters share that path, so the callback runs only for a
 * real change and after the new look is in place.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace engine::ui {

namespace {
int AxisOf(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
// Whether the value grows towards lower canvas coordinates (leftwards or upwards).
bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
}
}  // namespace

// The ends may come in either order, while std::clamp needs its low bound not above the high one,
// hence the sorting. With whole numbers on, 3.6 in 0 to 10 becomes 4.
float Slider::Constrain(float value) const {
  float low = std::min(minValue_, maxValue_);
  float high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::Apply(float value, bool notify) {
  value = Constrain(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  if (notify) onValueChanged_.Invoke(Owner(), value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Apply(value_, true);
  // Apply stops early when the value itself stays, yet its share of the range may have moved: 5
  // shows at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
  ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Apply(value_, true);
}

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue_ + (maxValue_ - minValue_) * normalized); }

void Slider::SetFillRect(GameObject* fill) {
  fillRect_ = fill;
  ShowValue();
}

void Slider::SetHandleRect(GameObject* handle) {
  handleRect_ = handle;
  ShowValue();
}

void Slider::ShowValue() {
  const int axis = AxisOf(direction_);
  const bool reversed = Reversed(direction_);
  const float shown = NormalizedValue();
  if (fillRect_) {
    Image* image = fillRect_->GetComponent<Image>();
    if (image != nullptr && image->Type() == ImageType::Filled) {
      image->SetFillAmount(shown);
      // The fill amount does the cutting here, so the anchors span the whole parent.
      fillRect_->Rect().SetAnchors({0, 0}, {1, 1});
    } else {
      glm::vec2 low{0, 0};
      glm::vec2 high{1, 1};
      if (reversed)
        low[axis] = 1 - shown;
      else
        high[axis] = shown;
      fillRect_->Rect().SetAnchors(low, high);
    }
  }
  if (handleRect_) {
    glm::vec2 low{0, 0};
    glm::vec2 high{1, 1};
    // Equal anchors along the axis pin the handle to one point: a share of 0.3 gives 0.3, or 0.7
    // when reversed.
    low[axis] = high[axis] = reversed ? 1 - shown : shown;
    handleRect_->Rect().SetAnchors(low, high);
  }
}

void Slider::FollowPointer(glm::vec2 position) {
  if (!IsInteractable()) return;
  // The track is the fill's parent (its fill area), or the slider itself.
  GameObject* track = fillRect_ && fillRect_->Parent() != nullptr ? fillRect_->Parent() : &Owner();
  Rect2 rect = track->Rect().LocalRect();
  glm::vec2 local = track->Rect().InverseTransformPoint(position);
  const int axis = AxisOf(direction_);
  // A track without length counts as 0 along, which avoids dividing by zero. For RightToLeft, a
  // touch 50 units into a 200-unit track is 0.25 along and so sets 0.75 of the range.
  float along = rect.size[axis] > 0 ? (local[axis] - rect.min[axis]) / rect.size[axis] : 0;
  along = std::clamp(along, 0.0f, 1.0f);
  SetNormalizedValue(Reversed(direction_) ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) { FollowPointer(event.position); }

}  // namespace engine::ui
