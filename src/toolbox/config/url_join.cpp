/*
 * Joins a base address and a path.
 */
#include "toolbox/config/url_join.h"

namespace Kestrune::Tumbleyard {

std::string JoinUrl(std::string_view base, std::string_view path) {
  if (path.empty()) return std::string(base);
  if (path.front() == '/') return std::string(path);
  std::string joined(base);
  // An empty base also gets the slash, so "a.png" becomes "/a.png"; testing empty() first keeps
  // back() off an empty string.
  if (joined.empty() || joined.back() != '/') joined += '/';
  return joined.append(path);
}

}  // namespace Kestrune::Tumbleyard
