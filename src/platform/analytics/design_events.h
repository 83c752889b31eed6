#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Runtime;
}

namespace platform::analytics {

class AnalyticsFile;

// Whether currency comes in (a reward) or goes out (a bet, a power-up).
enum class ResourceFlow : std::uint8_t { Source, Sink };
// Where a player stands on a ladder of steps, such as the medals.
enum class ProgressionStatus : std::uint8_t { Start, Complete, Fail };

// The design-event client: ":"-joined event ids with an optional value, and the resource and
// purchase events of the economy. It reports nothing until Initialize() has been called, which the
// first scene does at start-up; every call before that is refused.
class DesignEvents {
 public:
  explicit DesignEvents(engine::Runtime& runtime);

  void Initialize();
  bool Initialized() const { return initialized_; }

  // The id is one or more non-empty parts joined by ":". False when refused or not written.
  bool DesignEvent(std::string_view eventId, std::optional<double> value = std::nullopt);
  bool ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                     std::string_view itemId);
  bool PurchaseEvent(std::string_view currency, std::int32_t amount, std::string_view itemType, std::string_view itemId,
                     std::string_view cartType);
  bool ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second = {});

 private:
  AnalyticsFile& file_;
  bool initialized_ = false;
};

}  // namespace platform::analytics
