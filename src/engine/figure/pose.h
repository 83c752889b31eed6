#pragma once

#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/figure/figure_data.h"

namespace engine::figure {

// What the animations make of a bone this frame, over its setup.
struct BonePose {
  glm::vec2 translate{0, 0};
  float rotate = 0;
  glm::vec2 scale{1, 1};
};

struct PartPose {
  float opacity = 1;
  bool visible = true;
};

// The figure's state this frame: bones and parts start from the setup, animations overwrite what they key.
class Pose {
 public:
  explicit Pose(const FigureData& data);
  void Reset();
  // Samples the animation at a time; with later calls overwriting earlier ones, upper tracks win.
  void Apply(const FigureAnimation& animation, float time);
  // Bone and part transforms from the pose; each part's maps the document's setup drawing to where it
  // is now (document units, identity in the setup pose).
  void Solve();

  const std::vector<BonePose>& Bones() const { return bones_; }
  const std::vector<PartPose>& Parts() const { return parts_; }
  const glm::mat3& BoneWorld(int bone) const { return world_[bone]; }
  glm::mat3 PartTransform(int part) const;

 private:
  static glm::mat3 Local(const BoneSetup& setup, const BonePose& pose);
  const FigureData& data_;
  std::vector<BonePose> bones_;
  std::vector<PartPose> parts_;
  std::vector<glm::mat3> world_;
  std::vector<glm::mat3> setupInverse_;
};

// A timeline's value at a time: held before the first key and after the last.
template <class V>
V Sample(const Timeline<V>& timeline, float time);

}  // namespace engine::figure
