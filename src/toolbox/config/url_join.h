#pragma once

#include <string>
#include <string_view>

namespace Kestrune::Tumbleyard {

// An empty path gives the base; a path that begins with a slash stands alone; otherwise the base, a
// slash unless it already ends with one, and the path.
std::string JoinUrl(std::string_view base, std::string_view path);

}  // namespace Kestrune::Tumbleyard
