/*
 * Turns animation timelines into the matrices that place a figure's bones and parts. A frame runs
 * Reset, then Apply for each animation, then Solve; BoneWorld and PartTransform give the result of
 * the last Solve, so later changes to the pose don't show in them before the next one. The
 * constructor solves the untouched setup once to keep each bone's inverse. A Pose refers to its
 * FigureData without owning it, so the data must outlive it.
 */
#include "engine/figure/pose.h"

#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/tween/ease_values.h"

namespace engine::figure {

namespace {

glm::vec2 Lerp(tween::Ease ease, glm::vec2 from, glm::vec2 to, float progress) {
  return tween::EaseValue(ease, from, to, progress);
}
float Lerp(tween::Ease ease, float from, float to, float progress) {
  return tween::EaseValue(ease, from, to, progress);
}
// Lets Sample compile for visibility, where the earlier key's value simply holds.
bool Lerp(tween::Ease, bool from, bool, float) { return from; }

}  // namespace

template <class V>
V Sample(const Timeline<V>& timeline, float time) {
  if (timeline.empty()) return V{};
  if (time <= timeline.front().time) return timeline.front().value;
  for (std::size_t i = 0; i + 1 < timeline.size(); ++i) {
    const Key<V>& key = timeline[i];
    const Key<V>& next = timeline[i + 1];
    if (time >= next.time) continue;
    // The second test keeps the division below from a zero span. With linear keys of 0 at time 0
    // and 10 at time 1, time 0.25 gives progress 0.25 and the value 2.5.
    if (key.stepped || next.time <= key.time) return key.value;
    return Lerp(key.ease, key.value, next.value, (time - key.time) / (next.time - key.time));
  }
  return timeline.back().value;
}

// The header only declares the template, so other sources link against these three; a timeline of
// another value type needs its own line here.
template glm::vec2 Sample(const Timeline<glm::vec2>&, float);
template float Sample(const Timeline<float>&, float);
template bool Sample(const Timeline<bool>&, float);

Pose::Pose(const FigureData& data) : data_(data) {
  Reset();
  Solve();
  setupInverse_.reserve(world_.size());
  for (const glm::mat3& world : world_) setupInverse_.push_back(glm::inverse(world));
}

void Pose::Reset() {
  bones_.assign(data_.Bones().size(), BonePose{});
  parts_.clear();
  for (const PartSetup& part : data_.Parts()) parts_.push_back({part.opacity, part.visible});
}

void Pose::Apply(const FigureAnimation& animation, float time) {
  for (const BoneTimelines& timelines : animation.bones) {
    // Indices are used unchecked, so the animation must belong to the figure this pose was made
    // from.
    BonePose& pose = bones_[timelines.bone];
    // An empty timeline leaves what Reset or an earlier Apply put there.
    if (!timelines.translate.empty()) pose.translate = Sample(timelines.translate, time);
    if (!timelines.rotate.empty()) pose.rotate = Sample(timelines.rotate, time);
    if (!timelines.scale.empty()) pose.scale = Sample(timelines.scale, time);
  }
  for (const PartTimelines& timelines : animation.parts) {
    PartPose& pose = parts_[timelines.part];
    if (!timelines.opacity.empty()) pose.opacity = Sample(timelines.opacity, time);
    if (!timelines.visible.empty()) pose.visible = Sample(timelines.visible, time);
  }
}

// Scales first, then rotates, then moves. A rotation of 90 with scale (2, 1) sends the x axis to
// (0, 2), which is downwards on screen.
glm::mat3 Pose::Local(const BoneSetup& setup, const BonePose& pose) {
  const glm::vec2 position = setup.position + pose.translate;
  const float radians = glm::radians(setup.rotation + pose.rotate);
  const glm::vec2 scale = setup.scale * pose.scale;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Columns: x axis, y axis, translation; y grows downwards, so a positive angle turns clockwise.
  return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                   glm::vec3(position, 1));
}

void Pose::Solve() {
  const auto& bones = data_.Bones();
  world_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const glm::mat3 local = Local(bones[i], bones_[i]);
    // The parent's matrix is already this frame's, since parents come before their children.
    world_[i] = bones[i].parent < 0 ? local : world_[bones[i].parent] * local;
  }
}

glm::mat3 Pose::PartTransform(int part) const {
  const int bone = data_.Parts()[part].bone;
  // Takes the drawing back to the bone's own space as it was in the setup, then out to where the
  // bone is now. A root set up at (0, -40) and translated by (5, 0) gives a plain shift by (5, 0).
  return world_[bone] * setupInverse_[bone];
}

}  // namespace engine::figure
