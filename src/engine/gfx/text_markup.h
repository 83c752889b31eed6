#pragma once

#include <string>
#include <string_view>

namespace engine::gfx {

// Text from anywhere made safe to lay out: invalid UTF-8 sequences and NUL bytes become U+FFFD.
std::string MakeValidUtf8(std::string_view text);

// Pango markup for valid UTF-8 in the rich-text subset (see TextStyle::richText). Everything that is
// not a well-formed, properly nested tag of the subset is escaped and shows as itself; tags left open
// are closed at the end. `sizeScale` scales <size=N>, for text shrunk to fit.
std::string RichTextToMarkup(std::string_view text, float sizeScale);

}  // namespace engine::gfx
