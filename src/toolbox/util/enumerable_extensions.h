#pragma once

#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolbox/util/helpers.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::ToolBox::Common::Extensions {

namespace detail {

template <class T>
concept Sequence = requires(const T& values) {
  values.begin();
  values.end();
};

template <class T>
std::string ElementText(const T& value) {
  if constexpr (std::is_constructible_v<toolkit::FormatArg, const T&>) {
    return toolkit::Format("{0}", value);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

// "{ a, b }": each piece is followed by ", ", and the text from the last comma on is cut.
inline std::string Frame(std::string body) {
  std::string text = "{ " + std::move(body);
  if (auto comma = text.rfind(','); comma != std::string::npos && comma > 0) text.erase(comma);
  return text + " }";
}

}  // namespace detail

class EnumerableExtensions {
 public:
  // The list must not be empty.
  template <class T>
  static const T& PickRandom(const std::vector<T>& list) {
    auto& rng = Utilities::Helpers::getRNG();
    return list[static_cast<std::size_t>(rng.Next(static_cast<int>(list.size())))];
  }

  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
  }

  template <class T>
  static bool Empty(const std::vector<T>& list) {
    return list.empty();
  }

  template <class T>
  static void Swap(std::vector<T>& list, std::size_t firstIndex, std::size_t secondIndex) {
    std::swap(list.at(firstIndex), list.at(secondIndex));
  }

  template <detail::Sequence S>
  static std::string ToStringFull(const S& sequence) {
    std::string body;
    for (const auto& element : sequence) body += detail::ElementText(element) + ", ";
    return detail::Frame(std::move(body));
  }

  // A value that is itself a sequence (text included) is written in full.
  template <class K, class V, class C>
  static std::string ToStringFull(const std::map<K, V, C>& map) {
    std::string body;
    for (const auto& [key, value] : map) {
      std::string valueText;
      if constexpr (detail::Sequence<V>) {
        valueText = ToStringFull(value);
      } else {
        valueText = detail::ElementText(value);
      }
      body += "<" + detail::ElementText(key) + "," + valueText + ">, ";
    }
    return detail::Frame(std::move(body));
  }
};

}  // namespace Kestrune::ToolBox::Common::Extensions
