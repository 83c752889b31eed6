/*
 * Turns the numbered fields of a forwarded event into typed structs. DecodeMatchEvent picks the
 * struct by event code and fills it through one Reader, which remembers whether a field failed;
 * IfRead looks at that only after the fields have been asked for.
 */
#include "server/economy/match_payloads.h"

namespace server::economy {

namespace {

namespace wr = wire::realtime;

constexpr std::uint8_t kAccount = 8;
constexpr std::uint8_t kToken = 3;
constexpr std::uint8_t kDataOne = 51;
// What a data key means depends on the event: this one is the bet in PlayerInGame and the reward
// in Ranking.
constexpr std::uint8_t kDataTwo = 52;
constexpr std::uint8_t kDataThree = 53;
constexpr std::uint8_t kDataFour = 54;

// Reads fields of exact wire types; one missing or mistyped field spoils the whole payload.
class Reader {
 public:
  explicit Reader(const wr::EventData& data) : data_(data) {}
  template <class T>
  T Get(std::uint8_t key) {
    const auto found = data_.find(key);
    const T* value = found == data_.end() ? nullptr : found->second.As<T>();
    if (value == nullptr) {
      // A default is returned so that the struct can still be built; ok_ never turns true again,
      // so one failure is enough.
      ok_ = false;
      return T{};
    }
    return *value;
  }
  bool Ok() const { return ok_; }

 private:
  // Held by reference, so the payload must outlive the Reader.
  const wr::EventData& data_;
  bool ok_ = true;
};

template <class Event>
std::optional<MatchEvent> IfRead(const Reader& reader, Event event) {
  if (!reader.Ok() || event.account.empty()) return std::nullopt;
  return MatchEvent{std::move(event)};
}

}  // namespace

std::optional<MatchEvent> DecodeMatchEvent(std::uint8_t code, const std::optional<wr::EventData>& data) {
  if (!data) return std::nullopt;
  Reader read(*data);
  switch (code) {
    case event_codes::kPlayerInGame: {
      PlayerInGame event{read.Get<std::string>(kAccount), read.Get<std::int32_t>(kDataTwo),
                         read.Get<std::uint8_t>(kDataThree), read.Get<bool>(kDataFour)};
      return IfRead(read, std::move(event));
    }
    case event_codes::kRanking: {
      Ranking event{read.Get<std::string>(kAccount), read.Get<std::uint8_t>(kDataOne), read.Get<std::int32_t>(kDataTwo),
                    read.Get<std::uint8_t>(kDataThree)};
      return IfRead(read, std::move(event));
    }
    case event_codes::kExperienceGranted: {
      ExperienceGranted event{read.Get<std::string>(kAccount), read.Get<std::int16_t>(kToken),
                              read.Get<std::int32_t>(kDataOne)};
      return IfRead(read, std::move(event));
    }
    case event_codes::kRollUndone:
      // Both arguments are evaluated before IfRead starts, so a failure in this Get is already
      // recorded when Ok is asked.
      return IfRead(read, RollUndone{read.Get<std::string>(kAccount)});
    case event_codes::kPowerUpGranted:
      return IfRead(read, PowerUpGranted{read.Get<std::string>(kAccount)});
    default:
      return std::nullopt;
  }
}

}  // namespace server::economy
