/*
 * Draws a picture or a plain coloured rectangle as mesh quads. Setters go through Set, so only a
 * real change makes the next CurrentMesh call BuildMesh again. BuildMesh picks one of three
 * routes, nine slices, a partial fill or a single quad, and asks RasterFor for a bitmap of the
 * size that route needs.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetSprite(SpriteRef sprite) { Set(sprite_, std::move(sprite)); }
void Image::SetOverrideSprite(SpriteRef sprite) { Set(overrideSprite_, std::move(sprite)); }
void Image::SetType(ImageType type) { Set(type_, type); }
void Image::SetFillMethod(FillMethod method) { Set(fillMethod_, method); }
// Clamped before the comparison, so setting 1.3 on a full image changes nothing and causes no
// rebuild.
void Image::SetFillAmount(float amount) { Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }
void Image::SetFillOrigin(int origin) { Set(fillOrigin_, origin); }
void Image::SetFillClockwise(bool clockwise) { Set(fillClockwise_, clockwise); }
void Image::SetPreserveAspect(bool value) { Set(preserveAspect_, value); }

glm::vec2 Image::PreferredSize() const {
  const SpriteRef& sprite = ActiveSprite();
  // Negative sides mean no wish, which PreferredSizeOf replaces with the object's current size.
  return sprite ? sprite->NativeSize() : glm::vec2(-1, -1);
}

gfx::BitmapRef Image::RasterFor(glm::vec2 units, float pixelScale) const {
  const SpriteRef& sprite = ActiveSprite();
  if (!sprite) return nullptr;
  // At least one pixel each way, so a very thin image still asks for a valid raster.
  glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(units * pixelScale)), glm::ivec2(1, 1));
  return sprite->Raster(pixels);
}

void Image::BuildMesh(Mesh& mesh, const MeshContext& context) {
  const SpriteRef& sprite = ActiveSprite();
  Rect2 rect = context.rect;
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  gfx::Color color = Color();
  // A sliced image whose border is all zero falls through to the single quad and stretches, since
  // the aspect step below leaves out sliced images.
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
    const bool turned = directional_ && Rect().Mirrored();
    // Swapping the left and right u flips the picture without moving the quad; fills and nine
    // slices are not flipped.
    mesh.AddQuad(texture, rect, {turned ? 1.0f : 0.0f, 0}, {turned ? 0.0f : 1.0f, 1}, color);
  }
}

}  // namespace engine::ui
