#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/gfx/image_decode.h"

namespace engine {

// A sprite from bytes in hand (a download, a file already read): PNG and JPEG by their signature,
// SVG when the bytes are XML. Corrupt data and pictures beyond the limits give none, with the reason.
SpriteRef DecodeSprite(std::string name, std::string_view bytes, std::string* reason = nullptr,
                       const gfx::ImageLimits& limits = {});

// A whole SVG document, shared by every sprite cut from it.
std::shared_ptr<const gfx::SvgDocument> DecodeSvg(std::string_view bytes, std::string* reason = nullptr);

}  // namespace engine
