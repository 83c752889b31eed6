/*
 * Builds a tween from the component's described fields and exposes commands that drive it.
 * GetTween() creates the tween on first need, registers it with the runtime's tween system and
 * replaces it once killed. The plain commands act on that tween, while the ById ones ask the
 * system to act on tweens by id. Fields are read only in Build(), so changing one has no effect on
 * a tween that is still active.
 */
#include "engine/tween/tween_animation.h"

#include "engine/tween/object_tweens.h"

namespace engine::tween {

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
  type.Field("kind", &TweenAnimation::kind)
      .Field("target", &TweenAnimation::target)
      .Field("from", &TweenAnimation::from)
      .Field("to", &TweenAnimation::to)
      .Field("useFrom", &TweenAnimation::useFrom)
      .Field("relative", &TweenAnimation::relative)
      .Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("ease", &TweenAnimation::ease)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("id", &TweenAnimation::id)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("unscaled", &TweenAnimation::unscaled)
      .Field("vibrato", &TweenAnimation::vibrato)
      .Field("elasticity", &TweenAnimation::elasticity)
      .Handler("DOPlay", &TweenAnimation::DOPlay)
      .Handler("DOPlayForward", &TweenAnimation::DOPlayForward)
      .Handler("DOPlayBackwards", &TweenAnimation::DOPlayBackwards)
      .Handler("DORestart", &TweenAnimation::DORestart)
      .Handler("DOPause", &TweenAnimation::DOPause)
      .Handler("DOComplete", &TweenAnimation::DOComplete)
      .Handler("DOKill", &TweenAnimation::DOKill)
      .Handler("DORestartById", &TweenAnimation::DORestartById)
      .Handler("DOPlayForwardById", &TweenAnimation::DOPlayForwardById)
      .Handler("DOPlayBackwardsById", &TweenAnimation::DOPlayBackwardsById)
      .Handler("DOPauseById", &TweenAnimation::DOPauseById)
      .Handler("DOCompleteById", &TweenAnimation::DOCompleteById)
      .Handler("DOKillById", &TweenAnimation::DOKillById)
      .Handler("DORestartAllById", &TweenAnimation::DORestartAllById)
      .Handler("DOPlayBackwardsAllById", &TweenAnimation::DOPlayBackwardsAllById);
}

GameObject& TweenAnimation::TargetObject() const { return target ? *target : Owner(); }

Tween& TweenAnimation::GetTween() {
  // A completed tween is still active because auto-kill is off, so it is reused; only a killed or
  // absent one is built again.
  if (!tween_ || !tween_->IsActive()) {
    tween_ = Build();
    // Passing false leaves the choice of how to play to the caller: Start() and the commands each
    // issue their own.
    GetRuntime().Local<TweenSystem>().Add(tween_, false);
  }
  return *tween_;
}

// Works on the concrete type because From() is not part of Tween. Without useFrom no start is
// given, and the tween is left to find its own.
template <class T>
static std::shared_ptr<T> Starting(std::shared_ptr<T> tween, bool useFrom, const auto& start) {
  if (useFrom) tween->From(start);
  return tween;
}

TweenRef TweenAnimation::Build() {
  GameObject& object = TargetObject();
  TweenRef built;
  // A new kind needs a case here, since `built` is dereferenced after the switch.
  switch (kind) {
    case TweenKind::Move:
      built = Starting(MakeAnchoredMove(object, glm::vec2(to), duration), useFrom, glm::vec2(from));
      break;
    case TweenKind::MoveOnCanvas:
      built = Starting(MakeMove(object, glm::vec2(to), duration), useFrom, glm::vec2(from));
      break;
    case TweenKind::Scale:
      built = Starting(MakeScale(object, to, duration), useFrom, from);
      break;
    case TweenKind::Rotate:
      // Rotate, Fade and PunchRotation take their single number from the x component; the position
      // kinds use x and y.
      built = Starting(MakeRotate(object, to.x, duration), useFrom, from.x);
      break;
    case TweenKind::Fade:
      built = Starting(MakeFade(object, to.x, duration), useFrom, from.x);
      break;
    case TweenKind::PunchPosition:
      built = MakePunchPosition(object, glm::vec2(to), duration, vibrato, elasticity);
      break;
    case TweenKind::PunchScale:
      built = MakePunchScale(object, to, duration, vibrato, elasticity);
      break;
    case TweenKind::PunchRotation:
      built = MakePunchRotation(object, to.x, duration, vibrato, elasticity);
      break;
  }
  // SetRelative() is not on the base type, so each value type is tried in turn; a cast that
  // doesn't match gives null and is skipped.
  if (auto* value2 = dynamic_cast<ValueTween<glm::vec2>*>(built.get())) value2->SetRelative(relative);
  if (auto* value3 = dynamic_cast<ValueTween<glm::vec3>*>(built.get())) value3->SetRelative(relative);
  if (auto* value1 = dynamic_cast<ValueTween<float>*>(built.get())) value1->SetRelative(relative);
  // Relies on the enum's order: kinds that should receive the configured ease must come before
  // PunchPosition, and the punches from there on.
  if (kind < TweenKind::PunchPosition) built->SetEase(ease);
  // The tween system may hold the tween beyond this component's life, so the callbacks capture a
  // handle and test it instead of using `this`.
  Handle<TweenAnimation> self = this;
  built->SetDelay(delay)
      .SetLoops(loops, loopType)
      .SetId(id)
      .SetUnscaled(unscaled)
      .SetAutoKill(false)
      .OnComplete([self] {
        // Reads onComplete_ when the tween completes, so a callback assigned after the build is
        // still the one that runs.
        if (self) self->Notify(self->onComplete_);
      })
      .OnRewind([self] {
        if (self) self->Notify(self->onRewind_);
      });
  return built;
}

void TweenAnimation::Notify(const std::function<void()>& callback) const {
  if (!callback) return;
  std::function<void()> call = callback;  // the callback may replace itself
  call();
}

void TweenAnimation::Start() {
  // With autoPlay off nothing is built here, and the tween system doesn't know this tween until a
  // command calls GetTween().
  if (autoPlay) GetTween().Play();
}

void TweenAnimation::OnDestroy() {
  // The target may be another object that outlives this component, so the tween has to be stopped
  // explicitly.
  if (tween_) tween_->Kill();
}

void TweenAnimation::DOPlay() { GetTween().Play(); }
void TweenAnimation::DOPlayForward() { GetTween().PlayForward(); }
// On a freshly built tween this starts at position 0, so the next step it takes arrives at once
// and reports a rewind.
void TweenAnimation::DOPlayBackwards() { GetTween().PlayBackwards(); }
void TweenAnimation::DORestart() { GetTween().Restart(); }
void TweenAnimation::DOPause() {
  // Uses tween_ directly, as building a tween just to pause it would serve nothing; DOKill() does
  // the same.
  if (tween_) tween_->Pause();
}
// Builds the tween if needed, so completing one that never played still jumps to its end state.
// Endless loops are left as they are.
void TweenAnimation::Complete(bool withCallbacks) { GetTween().Complete(withCallbacks); }
void TweenAnimation::DOKill() {
  if (tween_) tween_->Kill();
}

void TweenAnimation::DORestartById(std::string tweenId) {
  // Makes sure this component's own tween is registered before the system looks for tweenId.
  // Whether it is affected depends on its id, as the argument need not equal the `id` field.
  GetTween();
  GetRuntime().Local<TweenSystem>().Restart(tweenId, &TargetObject());
}
void TweenAnimation::DOPlayForwardById(std::string tweenId) {
  GetTween();
  GetRuntime().Local<TweenSystem>().PlayForward(tweenId, &TargetObject());
}
void TweenAnimation::DOPlayBackwardsById(std::string tweenId) {
  GetTween();
  GetRuntime().Local<TweenSystem>().PlayBackwards(tweenId, &TargetObject());
}
void TweenAnimation::DOPauseById(std::string tweenId) {
  // No GetTween() here: a tween not yet built isn't playing, so there is nothing to pause.
  // DOKillById() skips it too.
  GetRuntime().Local<TweenSystem>().Pause(tweenId, &TargetObject());
}
void TweenAnimation::DOCompleteById(std::string tweenId) {
  GetTween();
  GetRuntime().Local<TweenSystem>().Complete(tweenId, true, &TargetObject());
}
void TweenAnimation::DOKillById(std::string tweenId) {
  GetRuntime().Local<TweenSystem>().Kill(tweenId, &TargetObject());
}
void TweenAnimation::DORestartAllById(std::string tweenId) {
  GetTween();
  // Passes no target, so unlike DORestartById() the request isn't narrowed to the target object.
  GetRuntime().Local<TweenSystem>().Restart(tweenId);
}
void TweenAnimation::DOPlayBackwardsAllById(std::string tweenId) {
  GetTween();
  GetRuntime().Local<TweenSystem>().PlayBackwards(tweenId);
}

}  // namespace engine::tween
