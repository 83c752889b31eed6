#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Common::Utilities {

// Where the formatting helpers look up their words: the application installs the current
// language's lookups. Until it does, a key stands for itself.
struct LocalizedWords {
  std::function<std::string(std::string_view key)> valueOf;
  std::function<std::string(std::string_view key, std::string_view argument)> formattedValueOf;

  std::string Value(std::string_view key) const { return valueOf ? valueOf(key) : std::string(key); }
  std::string Formatted(std::string_view key, std::string_view argument) const {
    return formattedValueOf ? formattedValueOf(key, argument) : std::string(key);
  }
};

}  // namespace Kestrune::ToolBox::Common::Utilities
