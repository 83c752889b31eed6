#pragma once

#include "engine/assets/asset_fields.h"

#include <array>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

// A picture, or a plain rectangle of its colour when it has none. Vector pictures are rasterised at
// the size they cover on screen.
class Image : public Graphic, public LayoutSource {
 public:
  static constexpr std::string_view kTypeName = "Image";
  static void Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>("Graphic")
        .Field("sprite", &Image::sprite_)
        .Field("overrideSprite", &Image::overrideSprite_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("directional", &Image::directional_);
  }

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);
  // Shown instead of the sprite while set.
  const SpriteRef& OverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(SpriteRef sprite);
  const SpriteRef& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);

  // The picture's natural size, or nothing to say without one.
  glm::vec2 PreferredSize() const override;

 protected:
  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 private:
  gfx::BitmapRef RasterFor(glm::vec2 units, float pixelScale) const;
  SpriteRef sprite_;
  SpriteRef overrideSprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  // A picture that points the way one reads (an arrow back): it turns round in a mirrored layout.
  bool directional_ = false;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ImageType> {
  static constexpr std::array<std::string_view, 3> names = {"Simple", "Sliced", "Filled"};
};
template <>
struct engine::EnumNames<engine::ui::FillMethod> {
  static constexpr std::array<std::string_view, 3> names = {"Horizontal", "Vertical", "Radial360"};
};
