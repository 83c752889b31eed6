#pragma once

#include <glib-object.h>

#include <memory>

namespace engine::gfx {

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

// Owns one reference to a GObject (a pixbuf, a loader, an SVG handle, a layout).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace engine::gfx
