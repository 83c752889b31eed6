#include "platform/analytics/design_events.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "platform/analytics/analytics_file.h"

namespace platform::analytics {
namespace {

constexpr std::string_view kClient = "design";

bool IsEventId(std::string_view id) {
  if (id.empty() || id.front() == ':' || id.back() == ':') return false;
  return id.find("::") == std::string_view::npos;
}

}  // namespace

DesignEvents::DesignEvents(engine::Runtime& runtime) : file_(runtime.Local<AnalyticsFile>()) {}

void DesignEvents::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  file_.Append({{"client", kClient}, {"kind", "start"}});
}

bool DesignEvents::DesignEvent(std::string_view eventId, std::optional<double> value) {
  if (!initialized_ || !IsEventId(eventId)) return false;
  if (value && !std::isfinite(*value)) return false;
  nlohmann::ordered_json record = {{"client", kClient}, {"kind", "design"}, {"id", eventId}};
  if (value) record["value"] = *value;
  return file_.Append(record);
}

bool DesignEvents::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                                 std::string_view itemId) {
  if (!initialized_ || currency.empty() || !std::isfinite(amount)) return false;
  return file_.Append({{"client", kClient},
                       {"kind", "resource"},
                       {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
                       {"currency", currency},
                       {"amount", amount},
                       {"itemType", itemType},
                       {"itemId", itemId}});
}

bool DesignEvents::PurchaseEvent(std::string_view currency, std::int32_t amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType) {
  if (!initialized_ || currency.empty()) return false;
  return file_.Append({{"client", kClient},
                       {"kind", "purchase"},
                       {"currency", currency},
                       {"amount", amount},
                       {"itemType", itemType},
                       {"itemId", itemId},
                       {"cartType", cartType}});
}

bool DesignEvents::ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second) {
  if (!initialized_ || first.empty()) return false;
  constexpr std::string_view kStatus[] = {"start", "complete", "fail"};
  nlohmann::ordered_json record = {{"client", kClient},
                                   {"kind", "progression"},
                                   {"status", kStatus[static_cast<std::size_t>(status)]},
                                   {"first", first}};
  if (!second.empty()) record["second"] = second;
  return file_.Append(record);
}

}  // namespace platform::analytics
