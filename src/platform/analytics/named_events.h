#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Runtime;
}

namespace platform::analytics {

class AnalyticsFile;

// A parameter value as the screens and the match report it: a name, a count or a measure.
using Parameter = std::variant<std::string, std::int64_t, double>;
using Parameters = std::map<std::string, Parameter, std::less<>>;

// The named-event client: an event name with its parameters. It needs no start call; it starts with
// the first use on a device, and says so once in the file.
class NamedEvents {
 public:
  explicit NamedEvents(engine::Runtime& runtime);

  // False when the name is empty or the record could not be written.
  bool Event(std::string_view name, const Parameters& parameters = {});

 private:
  AnalyticsFile& file_;
  bool started_ = false;
};

}  // namespace platform::analytics
