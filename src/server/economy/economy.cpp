/*
 * Passes each forwarded room event through three steps: DecodeMatchEvent reads it, the match book
 * rules on it, and an AccountBook made for that one call applies the decision. An event dropped by
 * either of the first two never reaches the backend.
 */
#include "server/economy/economy.h"

#include "server/economy/account_book.h"

namespace server::economy {

namespace {

constexpr const char* kMatchOver = "go";

}  // namespace

void Economy::Event(const RoomFacts& room, const Sender& sender, std::uint8_t code,
                    const std::optional<wire::realtime::EventData>& data) {
  const auto event = DecodeMatchEvent(code, data);
  if (!event) return;
  const auto decision = book_.Accept(room, sender, *event);
  if (!decision) return;
  backend_.Serve([&](backend::BackendContext& context) { AccountBook(context).Apply(*decision); });
}

void Economy::Property(const RoomFacts& room, const Sender& sender, std::int32_t target, const std::string& key,
                       const wire::realtime::Value& value) {
  // A value of another type than bool gives null here and is ignored, as is a false.
  const bool* over = value.As<bool>();
  if (target == 0 && key == kMatchOver && over != nullptr && *over) book_.Over(room, sender);
}

}  // namespace server::economy
