#include "engine/figure/figure.h"

#include "engine/assets/console.h"

namespace engine::figure {

void Figure::Describe(TypeBuilder<Figure>& type) {
  type.Field("startingAnimation", &Figure::startingAnimation)
      .Field("startingLoop", &Figure::startingLoop)
      .Field("timeScale", &Figure::timeScale)
      .Field("freeze", &Figure::freeze)
      .Field("alpha", &Figure::alpha);
}

void Figure::SetData(std::shared_ptr<const FigureData> data) { data_ = std::move(data); }

void Figure::Initialize(bool overwrite) {
  if (!data_ || (!overwrite && built_ == data_ && state_)) return;
  built_ = data_;
  // The pose refers to the data it was built from; both go together.
  pose_.reset();
  pose_.emplace(*built_);
  state_ = std::make_unique<AnimationState>(built_, &GetRuntime().GetTime(), &GetRuntime().Local<Console>());
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  PoseNow();
}

AnimationState& Figure::State() {
  if (state_) return *state_;
  if (!empty_) empty_ = std::make_unique<AnimationState>(nullptr, &GetRuntime().GetTime(), nullptr);
  return *empty_;
}

void Figure::SetOpacity(float opacity) {
  if (alpha == opacity) return;
  alpha = opacity;
  PoseNow();
}

void Figure::Awake() { Initialize(false); }

void Figure::Update() {
  if (!state_) return;
  if (!freeze) {
    Handle<Figure> self = this;
    state_->Update(GetRuntime().GetTime().deltaTime * timeScale);
    if (!self || !state_) return;  // a callback may destroy the figure or take its data away
  }
  PoseNow();
}

void Figure::PoseNow() {
  if (!pose_ || !state_) return;
  pose_->Reset();
  state_->Apply(*pose_);
  pose_->Solve();
  const auto& parts = built_->Parts();
  std::vector<PosedPart> posed(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PartPose& part = pose_->Parts()[i];
    posed[i] = {parts[i].name, parts[i].element, pose_->PartTransform(static_cast<int>(i)), part.opacity * alpha,
                part.visible};
  }
  if (posed == posed_) return;
  posed_ = std::move(posed);
  Owner().Touch();
}

}  // namespace engine::figure
