#include "platform/analytics/named_events.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "platform/analytics/analytics_file.h"

namespace platform::analytics {
namespace {

constexpr std::string_view kClient = "named";

// JSON has no infinity or NaN; such a measure is written as null rather than losing the event.
nlohmann::ordered_json ValueOf(const Parameter& parameter) {
  return std::visit(
      [](const auto& value) -> nlohmann::ordered_json {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
          if (!std::isfinite(value)) return nullptr;
        }
        return value;
      },
      parameter);
}

}  // namespace

NamedEvents::NamedEvents(engine::Runtime& runtime) : file_(runtime.Local<AnalyticsFile>()) {}

bool NamedEvents::Event(std::string_view name, const Parameters& parameters) {
  if (name.empty()) return false;
  if (!started_) {
    started_ = file_.Append({{"client", kClient}, {"kind", "start"}});
  }
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = ValueOf(value);
  return file_.Append({{"client", kClient}, {"kind", "event"}, {"name", name}, {"parameters", std::move(values)}});
}

}  // namespace platform::analytics
