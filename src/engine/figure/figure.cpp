/*
 * Takes a figure from its data to mesh quads: Initialize builds the pose, the animation state and
 * the sprites, Update advances the state, Repose turns it into posed parts, and BuildMesh draws
 * those. With a display the parts are posed at every update; without one they are marked stale and
 * posed when read. Pose, state and sprites come from built_, while data_ may already hold newer
 * data.
 */
#include "engine/figure/figure.h"

#include <array>

#include "engine/assets/console.h"
#include "engine/ui/image_geometry.h"

namespace engine::figure {

void Figure::Describe(TypeBuilder<Figure>& type) {
  type.Base<ui::Graphic>("Graphic")
      .Field("data", &Figure::data_)
      .Field("startingAnimation", &Figure::startingAnimation)
      .Field("startingLoop", &Figure::startingLoop)
      .Field("timeScale", &Figure::timeScale)
      .Field("freeze", &Figure::freeze)
      .Field("alpha", &Figure::alpha);
}

// Only stores the data; the running pose and state stay as they are until Initialize.
void Figure::SetData(std::shared_ptr<const FigureData> data) { data_ = std::move(data); }

void Figure::Initialize(bool overwrite) {
  if (!data_ || (!overwrite && built_ == data_ && state_)) return;
  built_ = data_;
  // The pose refers to the data it was built from; both go together.
  pose_.reset();
  pose_.emplace(*built_);
  state_ = std::make_unique<AnimationState>(built_, &GetRuntime().GetTime(), &GetRuntime().Local<Console>());
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  sprites_ = built_->PartSprites();
  PoseNow();
  Changed();
}

AnimationState& Figure::State() {
  if (state_) return *state_;
  // Null data makes every name unknown, and the null console keeps that from being logged.
  if (!empty_) empty_ = std::make_unique<AnimationState>(nullptr, &GetRuntime().GetTime(), nullptr);
  return *empty_;
}

void Figure::SetOpacity(float opacity) {
  if (alpha == opacity) return;
  alpha = opacity;
  if (Drawn()) {
    PoseNow();
  } else {
    stale_ = true;
    Changed();
  }
}

const std::vector<PosedPart>& Figure::PosedParts() const {
  if (stale_) Repose();
  return posed_;
}

const Pose* Figure::CurrentPose() const {
  if (stale_) Repose();
  return pose_ ? &*pose_ : nullptr;
}

void Figure::Awake() { Initialize(false); }

void Figure::Update() {
  if (!state_) return;
  if (!freeze) {
    Handle<Figure> self = this;
    // The scales multiply: 0.02 s at a figure scale of 2 and an entry scale of 0.5 moves the entry
    // by 0.02 s.
    state_->Update(GetRuntime().GetTime().deltaTime * timeScale);
    if (!self || !state_) return;  // a callback may destroy the figure or take its data away
  }
  if (Drawn()) {
    // Runs while frozen too, so a direct write to alpha still reaches the parts.
    PoseNow();
  } else {
    PoseLater();
  }
}

void Figure::PoseNow() {
  if (Repose()) Changed();
  if (state_) posedRevision_ = state_->Revision();
}

// Needs state_ to be set. The parts go stale even when the revision stands still, but Changed is
// called only when it has moved.
void Figure::PoseLater() {
  stale_ = true;
  if (state_->Revision() == posedRevision_) return;
  posedRevision_ = state_->Revision();
  Changed();
}

bool Figure::Repose() const {
  stale_ = false;
  if (!pose_ || !state_) return false;
  pose_->Reset();
  state_->Apply(*pose_);
  pose_->Solve();
  const auto& parts = built_->Parts();
  reposed_.resize(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PartPose& part = pose_->Parts()[i];
    reposed_[i] = {parts[i].name, parts[i].element, pose_->PartTransform(static_cast<int>(i)), part.opacity * alpha,
                   part.visible};
  }
  // posed_ stays untouched when nothing differs; otherwise the swap keeps both buffers allocated
  // for the next posing.
  if (reposed_ == posed_) return false;
  std::swap(posed_, reposed_);
  return true;
}

void Figure::BuildMesh(ui::Mesh& mesh, const ui::MeshContext& context) {
  const gfx::Rect area = Area();
  const std::vector<PosedPart>& posed = PosedParts();
  if (sprites_.empty() || area.Empty() || context.rect.size.x <= 0 || context.rect.size.y <= 0) return;
  const Rect2 fitted = ui::FitAspect(context.rect, {area.width, area.height});
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(fitted.size * context.pixelScale)), glm::ivec2(1, 1));
  // One scale serves both axes. With an area 100 wide at x 10, fitted to 50 wide from x 200, the
  // scale is 0.5 and document x 30 lands at 200 + (30 - 10) * 0.5 = 210.
  const float unitsPerDocument = fitted.size.x / area.width;
  const glm::vec2 areaOrigin{area.x, area.y};
  for (std::size_t i = 0; i < posed.size() && i < sprites_.size(); ++i) {
    const PosedPart& part = posed[i];
    if (!part.visible || part.opacity <= 0 || !sprites_[i]) continue;
    gfx::BitmapRef texture = sprites_[i]->Raster(pixels);
    const auto covered = sprites_[i]->PlacedArea(pixels);
    if (!texture || !covered) continue;
    const std::array<glm::vec2, 4> corners{glm::vec2(covered->x, covered->y), glm::vec2(covered->Right(), covered->y),
                                           glm::vec2(covered->Right(), covered->Bottom()),
                                           glm::vec2(covered->x, covered->Bottom())};
    std::array<glm::vec2, 4> placed;
    for (std::size_t c = 0; c < corners.size(); ++c) {
      const glm::vec2 moved(part.transform * glm::vec3(corners[c], 1));
      placed[c] = fitted.min + (moved - areaOrigin) * unitsPerDocument;
    }
    gfx::Color color = Color();
    // part.opacity already includes alpha, so alpha must not be multiplied in again here.
    color.a *= part.opacity;
    mesh.AddQuad(texture, placed, color);
  }
}

}  // namespace engine::figure
