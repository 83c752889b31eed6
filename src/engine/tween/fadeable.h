#pragma once

namespace engine::tween {

// Something whose opacity can be faded: a graphic's colour alpha, a group's alpha, a figure. Fades find
// it among the components of their object.
class Fadeable {
 public:
  virtual ~Fadeable() = default;
  virtual float Opacity() const = 0;
  virtual void SetOpacity(float opacity) = 0;
};

}  // namespace engine::tween
