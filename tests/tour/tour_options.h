#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace tour {

struct TourOptions {
  std::filesystem::path out;
  glm::ivec2 windowSize{540, 960};
  std::string language;  // empty: the game's own default
};

// Nothing when the program should stop at once: then `exitCode` says how (0 after --help, 2 after a
// bad flag, with one line on stderr).
std::optional<TourOptions> ParseTourOptions(int argc, char** argv, int& exitCode);

// "WxH" with both sides positive, or nothing.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

}  // namespace tour
