#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/tween/tween.h"

namespace engine {
class Runtime;
class Object;
}  // namespace engine

namespace engine::tween {

// The tweens of one device, stepped after the updates on game time (or unscaled time, per tween).
// Reach it through `runtime.Local<TweenSystem>()`.
class TweenSystem final : public FrameSystem {
 public:
  explicit TweenSystem(Runtime& runtime);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Takes the tween into the system; it plays at once unless `play` is false.
  void Add(const TweenRef& tween, bool play = true);

  // Operations on every live tween with this id; with a target, only those on that target. Each
  // returns how many tweens it reached.
  int Restart(std::string_view id, const Object* target = nullptr);
  int PlayForward(std::string_view id, const Object* target = nullptr);
  int PlayBackwards(std::string_view id, const Object* target = nullptr);
  int Pause(std::string_view id, const Object* target = nullptr);
  int Complete(std::string_view id, bool withCallbacks = true, const Object* target = nullptr);
  int Kill(std::string_view id, const Object* target = nullptr);
  int KillTarget(const Object& target);
  bool IsPlaying(std::string_view id, const Object* target = nullptr) const;
  std::vector<TweenRef> Find(std::string_view id, const Object* target = nullptr) const;
  std::size_t ActiveCount() const;

  void BeforeUpdate() override;
  void AfterUpdate() override;
  // A playing tween that shows moves in every frame; one whose target is hidden needs a frame only
  // when a pass of it ends, where it calls back or completes.
  double NextFrameDue() const override;

 private:
  template <class Operation>
  int ForEachMatch(std::string_view id, const Object* target, Operation operation);

  Runtime& runtime_;
  std::shared_ptr<FrameStamp> stamp_ = std::make_shared<FrameStamp>();
  std::vector<TweenRef> tweens_;
};

}  // namespace engine::tween
