/*
 * Builds tweens that read and write a game object's rectangle or opacity. The Make functions
 * create a tween and set its target; their counterparts, such as MoveTo for MakeMove, also add it
 * to the runtime's TweenSystem. Getters and setters hold handles rather than pointers and test
 * them at each call, so a tween may outlive its object.
 */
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

// A tween made elsewhere and not launched isn't in the TweenSystem, so its caller decides what
// drives it. The pointer is not moved into Add, which is why it can still be returned.
template <class T>
std::shared_ptr<T> Launch(GameObject& object, std::shared_ptr<T> tween) {
  object.GetRuntime().Local<TweenSystem>().Add(tween);
  return tween;
}

// The rectangle of a live object, or none: setters never touch a destroyed object.
struct RectOf {
  // Call this again for each access instead of keeping the pointer, as the object may be destroyed
  // between two steps of a tween.
  Handle<GameObject> object;
  RectTransform* operator()() const { return object ? &object->Rect() : nullptr; }
};

// A tween of one value of the object's rectangle; `target` and `extra` go to the tween's constructor
// after the getter and the setter: the end or strength, the duration, and a punch's shape.
template <template <class> class T, class V, class Read, class Write, class... Extra>
std::shared_ptr<T<V>> RectTween(GameObject& object, Read read, Write write, V target, Extra... extra) {
  // T is named by the caller and V is deduced from the target, so the target's type must be the
  // one that the reader returns and the writer takes.
  RectOf rect{&object};
  // For a destroyed object the getter gives a zero value. It does no harm there, because the
  // setter below skips its write as well.
  auto tween = std::make_shared<T<V>>([rect, read] { return rect() ? read(*rect()) : V{}; },
                                      [rect, write](const V& value) {
                                        if (rect()) write(*rect(), value);
                                      },
                                      target, extra...);
  return Targeted(object, tween);
}

// Captureless lambdas give each property the same reader and writer shape, which lets RectTween
// serve them all. A new property needs just another such pair.
constexpr auto kPosition = [](RectTransform& rect) { return rect.Position(); };
constexpr auto kSetPosition = [](RectTransform& rect, glm::vec2 value) { rect.SetPosition(value); };
constexpr auto kAnchored = [](RectTransform& rect) { return rect.AnchoredPosition(); };
constexpr auto kSetAnchored = [](RectTransform& rect, glm::vec2 value) { rect.SetAnchoredPosition(value); };
constexpr auto kScale = [](RectTransform& rect) { return rect.LocalScale(); };
constexpr auto kSetScale = [](RectTransform& rect, glm::vec3 value) { rect.SetLocalScale(value); };
constexpr auto kRotation = [](RectTransform& rect) { return rect.Rotation(); };
constexpr auto kSetRotation = [](RectTransform& rect, float value) { rect.SetRotation(value); };

// Fadeable doesn't derive from Component, so a handle to the component can't reach it directly.
// The cast goes across to the interface, and gives null if the component is gone.
Fadeable* FadeableOf(const Handle<Component>& component) {
  return component ? dynamic_cast<Fadeable*>(component.Get()) : nullptr;
}

}  // namespace

// Works on Position, while MakeAnchoredMove works on AnchoredPosition; a target for one is not
// meant for the other.
std::shared_ptr<ValueTween<glm::vec2>> MakeMove(GameObject& object, glm::vec2 position, float duration) {
  return RectTween<ValueTween>(object, kPosition, kSetPosition, position, duration);
}

std::shared_ptr<ValueTween<glm::vec2>> MakeAnchoredMove(GameObject& object, glm::vec2 position, float duration) {
  return RectTween<ValueTween>(object, kAnchored, kSetAnchored, position, duration);
}

std::shared_ptr<ValueTween<glm::vec3>> MakeScale(GameObject& object, glm::vec3 scale, float duration) {
  return RectTween<ValueTween>(object, kScale, kSetScale, scale, duration);
}

std::shared_ptr<ValueTween<float>> MakeRotate(GameObject& object, float degrees, float duration) {
  return RectTween<ValueTween>(object, kRotation, kSetRotation, degrees, duration);
}

std::shared_ptr<ValueTween<float>> MakeFade(GameObject& object, float opacity, float duration) {
  // The found Fadeable is cast back to its Component because the handle tracks components. A null
  // result passes through the cast and leaves the handle empty. The choice is made once, so a
  // Fadeable added to the object later isn't picked up by this tween.
  Handle<Component> fadeable = dynamic_cast<Component*>(object.GetComponent<Fadeable>());
  // Only a warning: the tween is still built and returned, so callers needn't test for null. Its
  // setter then has no effect.
  if (!fadeable) {
    object.GetRuntime().Local<Console>().LogWarning(
        fmt::format("A fade of '{}' has nothing to fade: no component of it has an opacity", object.Name()));
  }
  auto tween = std::make_shared<ValueTween<float>>(
      [fadeable] {
        Fadeable* target = FadeableOf(fadeable);
        // Full opacity stands in when there is no component to ask.
        return target != nullptr ? target->Opacity() : 1.0f;
      },
      [fadeable](const float& value) {
        if (Fadeable* target = FadeableOf(fadeable)) target->SetOpacity(value);
      },
      opacity, duration);
  return Targeted(object, tween);
}

// Punches the anchored position, not Position. The strength takes the place where a ValueTween
// gets its end value, followed by the duration and the shape.
std::shared_ptr<PunchTween<glm::vec2>> MakePunchPosition(GameObject& object, glm::vec2 strength, float duration,
                                                         int vibrato, float elasticity) {
  return RectTween<PunchTween>(object, kAnchored, kSetAnchored, strength, duration, vibrato, elasticity);
}

std::shared_ptr<PunchTween<glm::vec3>> MakePunchScale(GameObject& object, glm::vec3 strength, float duration,
                                                      int vibrato, float elasticity) {
  // The strength is a vector, so each axis of the scale can be punched by a different amount.
  return RectTween<PunchTween>(object, kScale, kSetScale, strength, duration, vibrato, elasticity);
}

std::shared_ptr<PunchTween<float>> MakePunchRotation(GameObject& object, float degrees, float duration, int vibrato,
                                                     float elasticity) {
  return RectTween<PunchTween>(object, kRotation, kSetRotation, degrees, duration, vibrato, elasticity);
}

// Launches what MakeMove builds, so target and handle checks are the same in both forms. The
// returned pointer lets the caller configure the tween further, after it has been added to the
// system.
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

// With no Fadeable on the object this still launches a tween, after the warning from MakeFade.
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

// Strength is one float here, in the unit that SetRotation takes.
std::shared_ptr<PunchTween<float>> PunchRotation(GameObject& object, float degrees, float duration, int vibrato,
                                                 float elasticity) {
  return Launch(object, MakePunchRotation(object, degrees, duration, vibrato, elasticity));
}

// The sequence is added to the TweenSystem while still empty, and the caller fills it through the
// returned pointer. Unlike the tweens above it gets no target here, since it isn't tied to one
// object.
std::shared_ptr<Sequence> MakeSequence(Runtime& runtime) {
  auto sequence = std::make_shared<Sequence>();
  runtime.Local<TweenSystem>().Add(sequence);
  return sequence;
}

}  // namespace engine::tween
