#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween {

enum class TweenKind : std::uint8_t {
  Move,
  MoveOnCanvas,
  Scale,
  Rotate,
  Fade,
  PunchPosition,
  PunchScale,
  PunchRotation
};

// A tween set up in a scene: what it animates on its target (its own object unless given), from where
// to where, how. Moves use x and y, rotations and fades x alone. Without `useFrom` it starts from the
// value the target has when it first plays; punches shake by `to` about that value.
//
// It is kept after completing, so screens restart it, play it backwards to close, and give it
// completion and rewind callbacks that stay until replaced or cleared.
class TweenAnimation final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TweenAnimation";
  static void Describe(TypeBuilder<TweenAnimation>& type);

  TweenKind kind = TweenKind::Move;
  Handle<GameObject> target;
  glm::vec3 from{0, 0, 0};
  glm::vec3 to{0, 0, 0};
  bool useFrom = false;
  bool relative = false;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool autoPlay = true;
  bool unscaled = false;
  int vibrato = 10;
  float elasticity = 1;

  void DOPlay();
  void DOPlayForward();
  void DOPlayBackwards();
  void DORestart();
  void DOPause();
  void DOComplete() { Complete(true); }
  void Complete(bool withCallbacks);
  void DOKill();
  // The tweens with that id on this animation's target.
  void DORestartById(std::string tweenId);
  void DOPlayForwardById(std::string tweenId);
  void DOPlayBackwardsById(std::string tweenId);
  void DOPauseById(std::string tweenId);
  void DOCompleteById(std::string tweenId);
  void DOKillById(std::string tweenId);
  // The tweens with that id anywhere on this device.
  void DORestartAllById(std::string tweenId);
  void DOPlayBackwardsAllById(std::string tweenId);

  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
  bool IsComplete() const { return tween_ && tween_->IsActive() && tween_->IsComplete(); }
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  void SetOnRewind(std::function<void()> callback) { onRewind_ = std::move(callback); }
  // The tween behind it, made on first use; made again after a kill.
  Tween& GetTween();
  GameObject& TargetObject() const;

  void Start() override;
  void OnDestroy() override;

 private:
  TweenRef Build();
  void Notify(const std::function<void()>& callback) const;

  TweenRef tween_;
  std::function<void()> onComplete_;
  std::function<void()> onRewind_;
};

}  // namespace engine::tween

template <>
struct engine::EnumNames<engine::tween::TweenKind> {
  static constexpr std::array<std::string_view, 8> names = {"move", "moveOnCanvas",  "scale",      "rotate",
                                                            "fade", "punchPosition", "punchScale", "punchRotation"};
};
