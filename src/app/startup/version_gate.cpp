/*
 * Decides whether the running version is recent enough by turning both version texts into lists of
 * numbers and comparing the lists. A text that cannot be read leads to the same refusal as an old
 * version, but is logged.
 */
#include "app/startup/version_gate.h"

#include <charconv>
#include <optional>
#include <vector>

#include "toolbox/logging/log.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;

// Cuts the text at each dot and reads every piece as a whole unsigned number. "1.10.3" gives {1,
// 10, 3}; "1..3", "1.3b", a signed number or one too large for 32 bits gives nothing.
std::optional<std::vector<std::uint32_t>> ParseVersion(std::string_view text) {
  std::vector<std::uint32_t> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

}  // namespace

std::string_view ApplicationValidityName(ApplicationValidity validity) {
  return validity == ApplicationValidity::Valid ? "Valid" : "Invalid_Version";
}

ApplicationValidity IsApplicationValid(std::string_view expected, std::string_view running) {
  // Must come before parsing, because an empty text does not parse and would be refused.
  if (expected.empty()) return ApplicationValidity::Valid;
  const auto wanted = ParseVersion(expected);
  const auto have = ParseVersion(running);
  if (!wanted || !have) {
    // When neither text can be read, the warning names the expected one.
    Log::Warning("Exception, Type: {0}, Data: {1}", "FormatException",
                 "Version string '" + std::string(wanted ? running : expected) + "' is not a version");
    return ApplicationValidity::Invalid_Version;
  }
  // A lexicographic comparison ranks a missing part below every present one.
  return *have < *wanted ? ApplicationValidity::Invalid_Version : ApplicationValidity::Valid;
}

}  // namespace app
