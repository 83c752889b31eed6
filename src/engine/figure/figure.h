#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/assets/asset_fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/figure/animation_state.h"
#include "engine/figure/figure_data.h"
#include "engine/figure/pose.h"
#include "engine/ui/graphic.h"

namespace engine::figure {

// One part as it is to be drawn this frame: the element of the figure's document, drawn in place over
// the figure's area, then moved by `transform` (document units to document units), at `opacity`.
struct PosedPart {
  std::string_view name;
  std::string_view element;
  glm::mat3 transform{1.0f};
  float opacity = 1;
  bool visible = true;
  bool operator==(const PosedPart&) const = default;
};

// A cut-out figure on a scene object: it plays its data's animations on tracks and poses its parts
// every frame, on game time times its own time scale. The canvas draws its posed parts, the figure's
// area fitted into the object's rectangle, each part rasterised at that size on screen; the mesh is
// built again only when the pose or the size changes. Its colour tints the parts; its fades go
// through `alpha`. On a device without a display nothing draws the parts, so they are posed only
// when read.
class Figure final : public ui::Graphic {
 public:
  static constexpr std::string_view kTypeName = "Figure";
  static void Describe(TypeBuilder<Figure>& type);

  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  bool freeze = false;
  float alpha = 1;

  // Takes other data; Initialize(true) then builds the figure anew from it.
  void SetData(std::shared_ptr<const FigureData> data);
  const std::shared_ptr<const FigureData>& Data() const { return data_; }
  // Builds the pose and an empty animation state from the data, unless already built from it and not
  // asked to overwrite; plays the starting animation on track 0, when there is one.
  void Initialize(bool overwrite = false);
  bool IsValid() const { return state_ != nullptr; }
  // The animations; with no data, an empty state that plays nothing.
  AnimationState& State();
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
  bool Freeze() const { return freeze; }
  void SetFreeze(bool frozen) { freeze = frozen; }

  float Opacity() const override { return alpha; }
  void SetOpacity(float opacity) override;

  // The parts in drawing order, posed by the last update (the setup pose before any).
  const std::vector<PosedPart>& PosedParts() const;
  // The document and the area of it that the parts are drawn over; none without data.
  const gfx::SvgDocument* Document() const { return data_ ? data_->Document().get() : nullptr; }
  gfx::Rect Area() const { return data_ ? data_->Area() : gfx::Rect{}; }
  const Pose* CurrentPose() const;

  void Awake() override;
  void Update() override;

 protected:
  void BuildMesh(ui::Mesh& mesh, const ui::MeshContext& context) override;

 private:
  void PoseNow();
  // Poses the parts from the animations; true when they differ from the last posing.
  bool Repose() const;
  // Leaves the posing to the first read, and counts as a change whenever the animations may have
  // moved the parts.
  void PoseLater();
  bool Drawn() const { return GetRuntime().GetWorld().display != nullptr; }

  std::shared_ptr<const FigureData> data_;
  std::shared_ptr<const FigureData> built_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<AnimationState> empty_;
  mutable std::optional<Pose> pose_;
  mutable std::vector<PosedPart> posed_;
  mutable std::vector<PosedPart> reposed_;
  mutable bool stale_ = false;
  std::uint64_t posedRevision_ = 0;
  std::vector<SpriteRef> sprites_;  // one a part, drawn in place over the area
};

}  // namespace engine::figure
