/*
 * Turns the command line into TourOptions and parses window sizes on their own for other callers.
 * The size is taken as text by the flag parser and checked afterwards, so a malformed one gets its
 * own message and exit code 2.
 */
#include "tour/tour_options.h"

#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/startup/command_line.h"

namespace tour {

namespace {

constexpr int kLargestSide = 8192;

// The whole text must be a number from 1 to 8192: "540px", "+540", an empty text and 8193 are all
// refused.
std::optional<int> Side(std::string_view text) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size() || value <= 0 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
  // Only the first x divides the text. "540x960x2" gives the width 540 and the height "960x2",
  // which Side refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const auto width = Side(std::string_view(text).substr(0, cross));
  const auto height = Side(std::string_view(text).substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2{*width, *height};
}

std::optional<TourOptions> ParseTourOptions(int argc, char** argv, int& exitCode) {
  TourOptions options;
  CLI::App parser("Visits every screen of Tumbleyard and saves a picture of each.", "tumbleyard-tour");
  std::string out;
  std::string size = "540x960";
  parser.add_option("--out", out, "Folder for the pictures, DIR/<screen>.png")->required();
  parser.add_option("--size", size, "Window size in points, WxH (default 540x960)");
  parser.add_option("--language", options.language, "Language code the game starts in, e.g. en-US");
  // By here the exit code has been set, also for --help, and the caller only has to return it.
  if (!app::ParseFlags(parser, argc, argv, exitCode)) return std::nullopt;
  const auto windowSize = ParseWindowSize(size);
  if (!windowSize) {
    std::cerr << "tumbleyard-tour: --size " << size << ": not a size of the form WxH\n";
    exitCode = 2;
    return std::nullopt;
  }
  options.out = out;
  options.windowSize = *windowSize;
  return options;
}

}  // namespace tour
