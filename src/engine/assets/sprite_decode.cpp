/*
 * Picks a decoder by looking at the bytes themselves: a recognised image signature leads to the
 * raster decoder, otherwise a leading '<' leads to the SVG loader, and anything else is refused. A
 * failure gives null, with its explanation written through the reason pointer when the caller
 * passed one.
 */
#include "engine/assets/sprite_decode.h"

namespace engine {

namespace {

bool LooksLikeXml(std::string_view bytes) {
  // Skips a UTF-8 byte order mark and then whitespace, so bytes such as EF BB BF, a newline and
  // "<svg" still count as XML. Empty or blank input does not.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '<';
}

void Explain(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

}  // namespace

std::shared_ptr<const gfx::SvgDocument> DecodeSvg(std::string_view bytes, std::string* reason) {
  gfx::LoadedSvg loaded = gfx::SvgDocument::Load(bytes);
  if (!loaded.document) {
    Explain(reason, loaded.error);
    return nullptr;
  }
  return std::make_shared<const gfx::SvgDocument>(std::move(*loaded.document));
}

SpriteRef DecodeSprite(std::string name, std::string_view bytes, std::string* reason, const gfx::ImageLimits& limits) {
  if (gfx::SniffImageFormat(bytes)) {
    gfx::DecodedImage decoded = gfx::DecodeImage(bytes, limits);
    if (!decoded.bitmap) {
      Explain(reason, decoded.error);
      return nullptr;
    }
    return Sprite::FromBitmap(std::move(name), std::move(*decoded.bitmap));
  }
  if (LooksLikeXml(bytes)) {
    auto document = DecodeSvg(bytes, reason);
    return document ? Sprite::FromSvg(std::move(name), std::move(document)) : nullptr;
  }
  Explain(reason, "the data is no PNG, JPEG or SVG picture");
  return nullptr;
}

}  // namespace engine
