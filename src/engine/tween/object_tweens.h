#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/runtime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

// Tweens of a scene object, targeted at it so that they end with it. The Make forms only build the
// tween; the others also hand it to the object's tween system, playing.
std::shared_ptr<ValueTween<glm::vec2>> MakeMove(GameObject& object, glm::vec2 position, float duration);
std::shared_ptr<ValueTween<glm::vec2>> MakeAnchoredMove(GameObject& object, glm::vec2 position, float duration);
std::shared_ptr<ValueTween<glm::vec3>> MakeScale(GameObject& object, glm::vec3 scale, float duration);
std::shared_ptr<ValueTween<float>> MakeRotate(GameObject& object, float degrees, float duration);
// Through the object's `Fadeable`; without one the tween still runs and calls back, and fades nothing.
std::shared_ptr<ValueTween<float>> MakeFade(GameObject& object, float opacity, float duration);
std::shared_ptr<PunchTween<glm::vec2>> MakePunchPosition(GameObject& object, glm::vec2 strength, float duration,
                                                         int vibrato = 10, float elasticity = 1);
std::shared_ptr<PunchTween<glm::vec3>> MakePunchScale(GameObject& object, glm::vec3 strength, float duration,
                                                      int vibrato = 10, float elasticity = 1);
std::shared_ptr<PunchTween<float>> MakePunchRotation(GameObject& object, float degrees, float duration,
                                                     int vibrato = 10, float elasticity = 1);

// Moves the object's pivot to a place on the canvas.
std::shared_ptr<ValueTween<glm::vec2>> MoveTo(GameObject& object, glm::vec2 position, float duration);
std::shared_ptr<ValueTween<glm::vec2>> MoveAnchoredTo(GameObject& object, glm::vec2 position, float duration);
std::shared_ptr<ValueTween<glm::vec3>> ScaleTo(GameObject& object, glm::vec3 scale, float duration);
std::shared_ptr<ValueTween<float>> RotateTo(GameObject& object, float degrees, float duration);
std::shared_ptr<ValueTween<float>> FadeTo(GameObject& object, float opacity, float duration);
std::shared_ptr<PunchTween<glm::vec2>> PunchPosition(GameObject& object, glm::vec2 strength, float duration,
                                                     int vibrato = 10, float elasticity = 1);
std::shared_ptr<PunchTween<glm::vec3>> PunchScale(GameObject& object, glm::vec3 strength, float duration,
                                                  int vibrato = 10, float elasticity = 1);
std::shared_ptr<PunchTween<float>> PunchRotation(GameObject& object, float degrees, float duration, int vibrato = 10,
                                                 float elasticity = 1);

// Any value, through a getter and a setter, playing on the runtime's tween system.
template <class V>
std::shared_ptr<ValueTween<V>> To(Runtime& runtime, typename ValueTween<V>::Getter getter,
                                  typename ValueTween<V>::Setter setter, V end, float duration) {
  auto tween = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end, duration);
  runtime.Local<TweenSystem>().Add(tween);
  return tween;
}

// An empty sequence, playing in the runtime's tween system from its next step: fill it before then.
std::shared_ptr<Sequence> MakeSequence(Runtime& runtime);

}  // namespace engine::tween
