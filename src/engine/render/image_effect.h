#pragma once

#include "engine/gfx/bitmap.h"

namespace engine {

// A component beside a camera that reworks what the camera rendered: it gets the rendered image and
// writes the next one. Leaving the destination untouched drops the frame's image, so an effect that
// is not ready copies the source itself or says so.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  // False while the effect has nothing to do: the image goes on unchanged.
  virtual bool OnRenderImage(const gfx::Bitmap& source, gfx::Bitmap& destination) = 0;
};

}  // namespace engine
