#include "engine/tween/object_tweens.h"

#include <fmt/format.h>

#include "engine/assets/console.h"
#include "engine/core/game_object.h"
#include "engine/tween/fadeable.h"

namespace engine::tween {

namespace {

template <class T>
std::shared_ptr<T> Targeted(GameObject& object, std::shared_ptr<T> tween) {
  tween->SetTarget(&object);
  return tween;
}

template <class T>
std::shared_ptr<T> Launch(GameObject& object, std::shared_ptr<T> tween) {
  object.GetRuntime().Local<TweenSystem>().Add(tween);
  return tween;
}

// The rectangle of a live object, or none: setters never touch a destroyed object.
struct RectOf {
  Handle<GameObject> object;
  RectTransform* operator()() const { return object ? &object->Rect() : nullptr; }
};

template <class V, class Read, class Write>
std::shared_ptr<ValueTween<V>> RectTween(GameObject& object, V end, float duration, Read read, Write write) {
  RectOf rect{&object};
  auto tween = std::make_shared<ValueTween<V>>([rect, read] { return rect() ? read(*rect()) : V{}; },
                                               [rect, write](const V& value) {
                                                 if (rect()) write(*rect(), value);
                                               },
                                               end, duration);
  return Targeted(object, tween);
}

template <class V, class Read, class Write>
std::shared_ptr<PunchTween<V>> RectPunch(GameObject& object, V strength, float duration, int vibrato, float elasticity,
                                         Read read, Write write) {
  RectOf rect{&object};
  auto tween = std::make_shared<PunchTween<V>>([rect, read] { return rect() ? read(*rect()) : V{}; },
                                               [rect, write](const V& value) {
                                                 if (rect()) write(*rect(), value);
                                               },
                                               strength, duration, vibrato, elasticity);
  return Targeted(object, tween);
}

Fadeable* FadeableOf(const Handle<Component>& component) {
  return component ? dynamic_cast<Fadeable*>(component.Get()) : nullptr;
}

}  // namespace

std::shared_ptr<ValueTween<glm::vec2>> MakeMove(GameObject& object, glm::vec2 position, float duration) {
  return RectTween(
      object, position, duration, [](RectTransform& rect) { return rect.Position(); },
      [](RectTransform& rect, glm::vec2 value) { rect.SetPosition(value); });
}

std::shared_ptr<ValueTween<glm::vec2>> MakeAnchoredMove(GameObject& object, glm::vec2 position, float duration) {
  return RectTween(
      object, position, duration, [](RectTransform& rect) { return rect.AnchoredPosition(); },
      [](RectTransform& rect, glm::vec2 value) { rect.SetAnchoredPosition(value); });
}

std::shared_ptr<ValueTween<glm::vec3>> MakeScale(GameObject& object, glm::vec3 scale, float duration) {
  return RectTween(
      object, scale, duration, [](RectTransform& rect) { return rect.LocalScale(); },
      [](RectTransform& rect, glm::vec3 value) { rect.SetLocalScale(value); });
}

std::shared_ptr<ValueTween<float>> MakeRotate(GameObject& object, float degrees, float duration) {
  return RectTween(
      object, degrees, duration, [](RectTransform& rect) { return rect.Rotation(); },
      [](RectTransform& rect, float value) { rect.SetRotation(value); });
}

std::shared_ptr<ValueTween<float>> MakeFade(GameObject& object, float opacity, float duration) {
  Handle<Component> fadeable = dynamic_cast<Component*>(object.GetComponent<Fadeable>());
  if (!fadeable) {
    object.GetRuntime().Local<Console>().LogWarning(
        fmt::format("A fade of '{}' has nothing to fade: no component of it has an opacity", object.Name()));
  }
  auto tween = std::make_shared<ValueTween<float>>(
      [fadeable] {
        Fadeable* target = FadeableOf(fadeable);
        return target != nullptr ? target->Opacity() : 1.0f;
      },
      [fadeable](const float& value) {
        if (Fadeable* target = FadeableOf(fadeable)) target->SetOpacity(value);
      },
      opacity, duration);
  return Targeted(object, tween);
}

std::shared_ptr<PunchTween<glm::vec2>> MakePunchPosition(GameObject& object, glm::vec2 strength, float duration,
                                                         int vibrato, float elasticity) {
  return RectPunch(
      object, strength, duration, vibrato, elasticity, [](RectTransform& rect) { return rect.AnchoredPosition(); },
      [](RectTransform& rect, glm::vec2 value) { rect.SetAnchoredPosition(value); });
}

std::shared_ptr<PunchTween<glm::vec3>> MakePunchScale(GameObject& object, glm::vec3 strength, float duration,
                                                      int vibrato, float elasticity) {
  return RectPunch(
      object, strength, duration, vibrato, elasticity, [](RectTransform& rect) { return rect.LocalScale(); },
      [](RectTransform& rect, glm::vec3 value) { rect.SetLocalScale(value); });
}

std::shared_ptr<PunchTween<float>> MakePunchRotation(GameObject& object, float degrees, float duration, int vibrato,
                                                     float elasticity) {
  return RectPunch(
      object, degrees, duration, vibrato, elasticity, [](RectTransform& rect) { return rect.Rotation(); },
      [](RectTransform& rect, float value) { rect.SetRotation(value); });
}

std::shared_ptr<ValueTween<glm::vec2>> MoveTo(GameObject& object, glm::vec2 position, float duration) {
  return Launch(object, MakeMove(object, position, duration));
}

std::shared_ptr<ValueTween<glm::vec2>> MoveAnchoredTo(GameObject& object, glm::vec2 position, float duration) {
  return Launch(object, MakeAnchoredMove(object, position, duration));
}

std::shared_ptr<ValueTween<glm::vec3>> ScaleTo(GameObject& object, glm::vec3 scale, float duration) {
  return Launch(object, MakeScale(object, scale, duration));
}

std::shared_ptr<ValueTween<float>> RotateTo(GameObject& object, float degrees, float duration) {
  return Launch(object, MakeRotate(object, degrees, duration));
}

std::shared_ptr<ValueTween<float>> FadeTo(GameObject& object, float opacity, float duration) {
  return Launch(object, MakeFade(object, opacity, duration));
}

std::shared_ptr<PunchTween<glm::vec2>> PunchPosition(GameObject& object, glm::vec2 strength, float duration,
                                                     int vibrato, float elasticity) {
  return Launch(object, MakePunchPosition(object, strength, duration, vibrato, elasticity));
}

std::shared_ptr<PunchTween<glm::vec3>> PunchScale(GameObject& object, glm::vec3 strength, float duration, int vibrato,
                                                  float elasticity) {
  return Launch(object, MakePunchScale(object, strength, duration, vibrato, elasticity));
}

std::shared_ptr<PunchTween<float>> PunchRotation(GameObject& object, float degrees, float duration, int vibrato,
                                                 float elasticity) {
  return Launch(object, MakePunchRotation(object, degrees, duration, vibrato, elasticity));
}

std::shared_ptr<Sequence> MakeSequence(Runtime& runtime) {
  auto sequence = std::make_shared<Sequence>();
  runtime.Local<TweenSystem>().Add(sequence);
  return sequence;
}

}  // namespace engine::tween
