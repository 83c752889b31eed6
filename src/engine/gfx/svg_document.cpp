#include "engine/gfx/svg_document.h"

#include <glib.h>
#include <librsvg/rsvg.h>

#include "engine/gfx/cairo_canvas.h"

namespace engine::gfx {

namespace {

LoadedSvg Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string Message(GError* error, const char* fallback) {
  GErrorPtr owned(error);
  return owned ? std::string(owned->message) : std::string(fallback);
}

GObjectPtr<RsvgHandle> Parse(std::string_view bytes, std::string& error) {
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
  GError* parseError = nullptr;
  // No base file: that is what keeps every outside reference from resolving.
  GObjectPtr<RsvgHandle> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &parseError));
  if (!handle) error = Message(parseError, "unreadable SVG");
  return handle;
}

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

template <typename Draw>
std::optional<Bitmap> Paint(int width, int height, Draw&& draw) {
  CairoCanvas canvas(width, height);
  if (!canvas.Ok()) return std::nullopt;
  GError* error = nullptr;
  const bool drawn = draw(canvas.Context(), &error);
  GErrorPtr owned(error);
  if (!drawn || !canvas.Ok()) return std::nullopt;
  return canvas.ToBitmap();
}

}  // namespace

LoadedSvg SvgDocument::Load(std::string_view bytes, std::string_view stylesheet, const SvgLimits& limits) {
  if (bytes.size() > limits.maxBytes) return Refuse("SVG data is beyond the byte limit");
  std::string error;
  GObjectPtr<RsvgHandle> handle = Parse(bytes, error);
  if (!handle) return Refuse(error);
  if (!stylesheet.empty()) {
    if (!g_utf8_validate(stylesheet.data(), std::ssize(stylesheet), nullptr)) {
      return Refuse("stylesheet is not valid UTF-8");
    }
    GError* styleError = nullptr;
    if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(stylesheet.data()), stylesheet.size(),
                                    &styleError)) {
      return Refuse(Message(styleError, "unreadable stylesheet"));
    }
  }
  const auto viewBox = IntrinsicViewBox(handle.get());
  if (!viewBox) return Refuse("SVG has neither a viewBox nor an absolute size");
  return {SvgDocument(std::move(handle), *viewBox, limits), {}};
}

SvgDocument::SvgDocument(GObjectPtr<RsvgHandle> handle, const Rect& viewBox, const SvgLimits& limits)
    : handle_(std::move(handle)), viewBox_(viewBox), limits_(limits) {}

bool SvgDocument::AllowsSize(int width, int height) const {
  return width > 0 && height > 0 && width <= limits_.maxSide && height <= limits_.maxSide;
}

std::optional<std::string> SvgDocument::ElementRef(std::string_view id) const {
  if (id.empty() || id.find('\0') != std::string_view::npos) return std::nullopt;
  std::string ref = "#" + std::string(id);
  if (!rsvg_handle_has_sub(handle_.get(), ref.c_str())) return std::nullopt;
  return ref;
}

bool SvgDocument::HasElement(std::string_view id) const { return ElementRef(id).has_value(); }

std::optional<Rect> SvgDocument::ElementBounds(std::string_view id) const {
  const auto ref = ElementRef(id);
  if (!ref) return std::nullopt;
  const RsvgRectangle viewport = ToRsvg(viewBox_);
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  const bool measured =
      rsvg_handle_get_geometry_for_layer(handle_.get(), ref->c_str(), &viewport, &ink, &logical, &error);
  GErrorPtr owned(error);
  // An element under <defs> measures as empty here: the document never draws it.
  if (!measured || ink.width <= 0 || ink.height <= 0) return std::nullopt;
  return FromRsvg(ink);
}

std::optional<Size> SvgDocument::ElementSize(std::string_view id) const {
  const auto ref = ElementRef(id);
  if (!ref) return std::nullopt;
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* error = nullptr;
  const bool measured = rsvg_handle_get_geometry_for_element(handle_.get(), ref->c_str(), &ink, &logical, &error);
  GErrorPtr owned(error);
  if (!measured) return std::nullopt;
  return Size{static_cast<float>(ink.width), static_cast<float>(ink.height)};
}

std::optional<Bitmap> SvgDocument::Render(int width, int height) const {
  if (!AllowsSize(width, height)) return std::nullopt;
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return rsvg_handle_render_document(handle_.get(), cr, &viewport, error) != 0;
  });
}

std::optional<Bitmap> SvgDocument::RenderElement(std::string_view id, int width, int height) const {
  const auto ref = ElementRef(id);
  if (!ref || !AllowsSize(width, height)) return std::nullopt;
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return rsvg_handle_render_element(handle_.get(), cr, ref->c_str(), &viewport, error) != 0;
  });
}

std::optional<Bitmap> SvgDocument::RenderInPlace(std::string_view id, const Rect& area, int width, int height) const {
  if (!ElementBounds(id) || !AllowsSize(width, height) || area.Empty()) return std::nullopt;
  const std::string ref = *ElementRef(id);
  return Paint(width, height, [&](cairo_t* cr, GError** error) {
    cairo_scale(cr, width / area.width, height / area.height);
    cairo_translate(cr, -area.x, -area.y);
    // A viewport equal to the viewBox makes Cairo's user space the document's own units.
    const RsvgRectangle viewport = ToRsvg(viewBox_);
    return rsvg_handle_render_layer(handle_.get(), cr, ref.c_str(), &viewport, error) != 0;
  });
}

}  // namespace engine::gfx
