#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The SVG with classes added to its root element, so that rules of its own stylesheet such as
// `.seat-red .shell { fill: ... }` recolour it. Nothing when the bytes are no XML with an <svg> root.
std::optional<std::string> WithRootClasses(std::string_view svg, std::span<const std::string> classes,
                                           std::string* reason = nullptr);

}  // namespace engine
