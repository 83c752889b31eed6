#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetSprite(SpriteRef sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Changed();
}

void Image::SetOverrideSprite(SpriteRef sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = std::move(sprite);
  Changed();
}

void Image::SetType(ImageType type) {
  if (type == type_) return;
  type_ = type;
  Changed();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  Changed();
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Changed();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  Changed();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  Changed();
}

void Image::SetPreserveAspect(bool value) {
  if (value == preserveAspect_) return;
  preserveAspect_ = value;
  Changed();
}

glm::vec2 Image::PreferredSize() const {
  const SpriteRef& sprite = ActiveSprite();
  return sprite ? sprite->NativeSize() : glm::vec2(-1, -1);
}

gfx::BitmapRef Image::RasterFor(glm::vec2 units, float pixelScale) const {
  const SpriteRef& sprite = ActiveSprite();
  if (!sprite) return nullptr;
  glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(units * pixelScale)), glm::ivec2(1, 1));
  return sprite->Raster(pixels);
}

void Image::BuildMesh(Mesh& mesh, const MeshContext& context) {
  const SpriteRef& sprite = ActiveSprite();
  Rect2 rect = context.rect;
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  gfx::Color color = Color();
  if (sprite && type_ == ImageType::Sliced && sprite->Border() != glm::vec4(0)) {
    // The borders keep their size on screen, so the picture is rasterised at its own size.
    AddSliced(mesh, RasterFor(sprite->NativeSize(), context.pixelScale), rect, sprite->Border(), sprite->NativeSize(),
              color);
    return;
  }
  if (sprite && preserveAspect_ && type_ != ImageType::Sliced) rect = FitAspect(rect, sprite->NativeSize());
  gfx::BitmapRef texture = RasterFor(rect.size, context.pixelScale);
  if (sprite && !texture) return;  // a picture that cannot be drawn shows nothing rather than a box
  if (type_ == ImageType::Filled) {
    AddFilled(mesh, texture, rect, {fillMethod_, fillAmount_, fillOrigin_, fillClockwise_}, color);
  } else {
    mesh.AddQuad(texture, rect, {0, 0}, {1, 1}, color);
  }
}

}  // namespace engine::ui
