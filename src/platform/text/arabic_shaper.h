#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Replaces Arabic letters by their joined presentation forms (with the lam-alef ligatures), still in
// logical order and unmirrored: the text layout does the ordering. Everything else is unchanged;
// invalid UTF-8 is made valid first.
std::string ShapeArabic(std::string_view utf8);

}  // namespace platform::text
