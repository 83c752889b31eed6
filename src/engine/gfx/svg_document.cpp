/*
 * Parses SVG bytes with librsvg, measures single elements, and paints the whole document or one
 * element into a bitmap through Cairo. Loading parses once, settles the viewBox and keeps copies
 * of the bytes and stylesheet, from which Use parses again after ReleaseIfIdle has dropped the
 * handle. Queries and renders that need the handle get it from Use, and the mutex stays locked for
 * as long as the returned Access lives. A failed load carries a reason; later failures give only
 * an empty optional or false.
 */
#include "engine/gfx/svg_document.h"

#include <glib.h>
#include <librsvg/rsvg.h>

#include <utility>

#include "engine/gfx/cairo_canvas.h"

namespace engine::gfx {

namespace {

LoadedSvg Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Takes over the error, so the text is copied out before the GError goes. A null error gives the
// fallback.
std::string Message(GError* error, const char* fallback) {
  GErrorPtr owned(error);
  return owned ? std::string(owned->message) : std::string(fallback);
}

GObjectPtr<RsvgHandle> ParseBytes(std::string_view bytes, std::string& error) {
  // The stream borrows the bytes, with no copy and no free function, so they must outlive the
  // synchronous read below.
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
  GError* parseError = nullptr;
  // No base file: that is what keeps every outside reference from resolving.
  GObjectPtr<RsvgHandle> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &parseError));
  if (!handle) error = Message(parseError, "unreadable SVG");
  return handle;
}

GObjectPtr<RsvgHandle> Parse(std::string_view bytes, std::string_view stylesheet, std::string& error) {
  GObjectPtr<RsvgHandle> handle = ParseBytes(bytes, error);
  if (!handle || stylesheet.empty()) return handle;
  // The length is passed, so the view needs no terminator, and a NUL byte inside the stylesheet
  // fails the check too.
  if (!g_utf8_validate(stylesheet.data(), std::ssize(stylesheet), nullptr)) {
    error = "stylesheet is not valid UTF-8";
    return nullptr;
  }
  GError* styleError = nullptr;
  if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(stylesheet.data()), stylesheet.size(),
                                  &styleError)) {
    error = Message(styleError, "unreadable stylesheet");
    return nullptr;
  }
  return handle;
}

// Turns a bare id into the form librsvg looks up: "eye" becomes "#eye". An id holding a NUL is
// refused because c_str() would end there and could match a shorter id.
std::optional<std::string> ElementRef(RsvgHandle* handle, std::string_view id) {
  if (!handle || id.empty() || id.find('\0') != std::string_view::npos) return std::nullopt;
  std::string ref = "#" + std::string(id);
  if (!rsvg_handle_has_sub(handle, ref.c_str())) return std::nullopt;
  return ref;
}

// Prefers a viewBox with positive sides; a zero or negative one falls through to the pixel size. A
// document of 64 by 32 pixels without a viewBox gets {0, 0, 64, 32}.
std::optional<Rect> IntrinsicViewBox(RsvgHandle* handle) {
  gboolean hasWidth = false;
  gboolean hasHeight = false;
  gboolean hasViewBox = false;
  RsvgLength width{};
  RsvgLength height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
    return Rect{static_cast<float>(viewBox.x), static_cast<float>(viewBox.y), static_cast<float>(viewBox.width),
                static_cast<float>(viewBox.height)};
  }
  double pixelWidth = 0;
  double pixelHeight = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &pixelWidth, &pixelHeight) && pixelWidth > 0 &&
      pixelHeight > 0) {
    return Rect{0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  }
  return std::nullopt;
}

RsvgRectangle ToRsvg(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

Rect FromRsvg(const RsvgRectangle& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
          static_cast<float>(rect.height)};
}

// Where the document draws the element. An element under <defs> measures as empty: it is never drawn.
std::optional<Rect> InkBounds(RsvgHandle* handle, const std::string& ref, const Rect& viewBox) {
  const RsvgRectangle viewport = ToRsvg(viewBox);
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  const bool measured = rsvg_handle_get_geometry_for_layer(handle, ref.c_str(), &viewport, &ink, &logical, &error);
  GErrorPtr owned(error);
  if (!measured || ink.width <= 0 || ink.height <= 0) return std::nullopt;
  return FromRsvg(ink);
}

template <typename Draw>
std::optional<Bitmap> Paint(int width, int height, Draw&& draw) {
  CairoCanvas canvas(width, height);
  if (!canvas.Ok()) return std::nullopt;
  GError* error = nullptr;
  const bool drawn = draw(canvas.Context(), &error);
  // Wrapped only after the draw has run, since the call fills in the pointer; wrapping it earlier
  // would hold null and leak a reported error.
  GErrorPtr owned(error);
  if (!drawn || !canvas.Ok()) return std::nullopt;
  return canvas.ToBitmap();
}

}  // namespace

LoadedSvg SvgDocument::Load(std::string_view bytes, std::string_view stylesheet, const SvgLimits& limits) {
  if (bytes.size() > limits.maxBytes) return Refuse("SVG data is beyond the byte limit");
  std::string error;
  GObjectPtr<RsvgHandle> handle = Parse(bytes, stylesheet, error);
  if (!handle) return Refuse(error);
  const auto viewBox = IntrinsicViewBox(handle.get());
  if (!viewBox) return Refuse("SVG has neither a viewBox nor an absolute size");
  // Both views are copied, so the caller's buffers may go after loading. The handle moves in too,
  // which spares the first use a second parse.
  return {SvgDocument(std::move(handle), std::string(bytes), std::string(stylesheet), *viewBox, limits), {}};
}

SvgDocument::SvgDocument(GObjectPtr<RsvgHandle> handle, std::string bytes, std::string stylesheet, const Rect& viewBox,
                         const SvgLimits& limits)
    : bytes_(std::move(bytes)),
      stylesheet_(std::move(stylesheet)),
      viewBox_(viewBox),
      limits_(limits),
      parsed_(std::make_unique<Parsed>()) {
  parsed_->handle = std::move(handle);
}

// Callers must keep the Access while they use its raw handle, or ReleaseIfIdle could free it on
// another thread. The mutex is not recursive: a method holding an Access must not call another
// that locks, so the helpers take the handle instead.
SvgDocument::Access SvgDocument::Use() const {
  std::unique_lock lock(parsed_->mutex);
  parsed_->used = true;
  if (!parsed_->handle) {
    std::string ignored;  // these bytes parsed once already
    parsed_->handle = Parse(bytes_, stylesheet_, ignored);
  }
  return {std::move(lock), parsed_->handle.get()};
}

bool SvgDocument::ReleaseIfIdle() const {
  std::lock_guard lock(parsed_->mutex);
  // The exchange runs first and clears the mark whatever follows. As the mark starts out true, the
  // first call after a load only clears it, and a second call with no use between them releases
  // the handle.
  if (std::exchange(parsed_->used, false) || !parsed_->handle) return false;
  parsed_->handle.reset();
  return true;
}

bool SvgDocument::IsParsed() const {
  std::lock_guard lock(parsed_->mutex);
  return parsed_->handle != nullptr;
}

bool SvgDocument::AllowsSize(int width, int height) const {
  return width > 0 && height > 0 && width <= limits_.maxSide && height <= limits_.maxSide;
}

// The temporary Access lives to the end of the full expression, so the lock covers the lookup.
bool SvgDocument::HasElement(std::string_view id) const { return ElementRef(Use().handle, id).has_value(); }

std::optional<Rect> SvgDocument::ElementBounds(std::string_view id) const {
  const Access access = Use();
  const auto ref = ElementRef(access.handle, id);
  return ref ? InkBounds(access.handle, *ref, viewBox_) : std::nullopt;
}

std::optional<Size> SvgDocument::ElementSize(std::string_view id) const {
  const Access access = Use();
  const auto ref = ElementRef(access.handle, id);
  if (!ref) return std::nullopt;
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  const bool measured = rsvg_handle_get_geometry_for_element(access.handle, ref->c_str(), &ink, &logical, &error);
  GErrorPtr owned(error);
  // A measured size of zero is still returned, where ElementBounds gives nothing.
  if (!measured) return std::nullopt;
  return Size{static_cast<float>(ink.width), static_cast<float>(ink.height)};
}

std::optional<Bitmap> SvgDocument::Render(int width, int height) const {
  // Checked before Use, so a refused size neither parses the document again nor marks it as used.
  if (!AllowsSize(width, height)) return std::nullopt;
  const Access access = Use();
  // Needed here because no ElementRef call, which turns down a null handle, stands in between.
  if (!access.handle) return std::nullopt;
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return rsvg_handle_render_document(access.handle, cr, &viewport, error) != 0;
  });
}

std::optional<Bitmap> SvgDocument::RenderElement(std::string_view id, int width, int height) const {
  if (!AllowsSize(width, height)) return std::nullopt;
  const Access access = Use();
  const auto ref = ElementRef(access.handle, id);
  if (!ref) return std::nullopt;
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return rsvg_handle_render_element(access.handle, cr, ref->c_str(), &viewport, error) != 0;
  });
}

std::optional<Bitmap> SvgDocument::RenderInPlace(std::string_view id, const Rect& area, int width, int height) const {
  if (!AllowsSize(width, height) || area.Empty()) return std::nullopt;
  const Access access = Use();
  const auto ref = ElementRef(access.handle, id);
  if (!ref || !InkBounds(access.handle, *ref, viewBox_)) return std::nullopt;
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    // Cairo applies the later translate to points first: the area's corner moves to the origin,
    // then gets scaled. With area {10, 20, 50, 25} and a 200 by 100 bitmap the scale is 4, so (10,
    // 20) lands on (0, 0) and (60, 45) on (200, 100). The axes scale separately, so an area of
    // another aspect than the bitmap is stretched.
    cairo_scale(cr, width / area.width, height / area.height);
    cairo_translate(cr, -area.x, -area.y);
    // A viewport equal to the viewBox makes Cairo's user space the document's own units.
    const RsvgRectangle viewport = ToRsvg(viewBox_);
    return rsvg_handle_render_layer(access.handle, cr, ref->c_str(), &viewport, error) != 0;
  });
}

}  // namespace engine::gfx
