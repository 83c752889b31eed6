#pragma once

#include <cairo.h>

#include <memory>

#include "engine/gfx/bitmap.h"

namespace engine::gfx {

// A transparent ARGB32 Cairo surface with its context. Cairo keeps premultiplied pixels; ToBitmap
// hands them out in the straight alpha every Bitmap holds.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height);

  cairo_t* Context() const { return context_.get(); }
  bool Ok() const;
  Bitmap ToBitmap() const;

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  std::unique_ptr<cairo_t, ContextDeleter> context_;
};

}  // namespace engine::gfx
