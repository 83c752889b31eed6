#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/gobject_ptr.h"
#include "engine/gfx/rect.h"

using RsvgHandle = struct _RsvgHandle;

namespace engine::gfx {

struct SvgLimits {
  std::size_t maxBytes = 8u << 20;
  int maxSide = 4096;  // of any bitmap rendered from the document
};

struct LoadedSvg;

// An SVG document parsed from bytes. It reaches nothing outside those bytes: with no base address,
// every reference to a file or the network (images, stylesheets, XInclude) resolves to nothing;
// only data: addresses and the document's own ids work. Art that must look right avoids
// feDropShadow (the element vanishes) and blur (slow).
//
// Document units are those of the viewBox (or of width and height when it has none).
//
// The parsed form costs many times the bytes, and a document is needed only while pictures are
// rasterised from it, so it can be let go when idle and is parsed again from its bytes on the next use.
// Every call may come from any thread.
class SvgDocument {
 public:
  // A stylesheet is cascaded after the document's own rules, as a user sheet: it can set what the
  // art leaves to inheritance (`color` for currentColor, `stroke`), or anything with !important.
  // Each stylesheet needs its own document, so each recolouring is its own load.
  static LoadedSvg Load(std::string_view bytes, std::string_view stylesheet = {}, const SvgLimits& limits = {});

  Rect ViewBox() const { return viewBox_; }
  bool HasElement(std::string_view id) const;
  // Where the document draws an element (ink, stroke included), transforms applied. Nothing for an
  // element it only defines under <defs>: such an element has a size but no place.
  std::optional<Rect> ElementBounds(std::string_view id) const;
  // The ink size of any element, drawn or only defined, in its own units.
  std::optional<Size> ElementSize(std::string_view id) const;

  // The whole document scaled into the bitmap, its aspect kept.
  std::optional<Bitmap> Render(int width, int height) const;
  // One element alone, cropped to its ink bounds and scaled to fit, its aspect kept: icons.
  std::optional<Bitmap> RenderElement(std::string_view id, int width, int height) const;
  // One element where the document draws it, with `area` (document units) filling the bitmap, so
  // that the parts of a figure rendered over one shared area keep their places relative to each
  // other. A figure's file therefore draws its parts (a viewBox around the shared origin places
  // them); elements only defined under <defs> are refused.
  std::optional<Bitmap> RenderInPlace(std::string_view id, const Rect& area, int width, int height) const;

  // Lets go of the parsed form unless something used it since the call before. True when it did.
  bool ReleaseIfIdle() const;
  bool IsParsed() const;

 private:
  struct Parsed {
    std::mutex mutex;
    GObjectPtr<RsvgHandle> handle;
    bool used = true;
  };
  // The handle, parsed again if it was let go, with the lock that guards it held. Null when the bytes
  // no longer parse (out of memory).
  struct Access {
    std::unique_lock<std::mutex> lock;
    RsvgHandle* handle;
  };

  SvgDocument(GObjectPtr<RsvgHandle> handle, std::string bytes, std::string stylesheet, const Rect& viewBox,
              const SvgLimits& limits);

  Access Use() const;
  bool AllowsSize(int width, int height) const;

  std::string bytes_;
  std::string stylesheet_;
  Rect viewBox_;
  SvgLimits limits_;
  std::unique_ptr<Parsed> parsed_;
};

// A document, or the reason there is none.
struct LoadedSvg {
  std::optional<SvgDocument> document;
  std::string error;
};

}  // namespace engine::gfx
