// The data object of a push, as the relay hands it to the device, made into the entry the game
// shows and keeps; a kept entry must come back as what it was.
#include "fuzz/reader.h"
#include "services/notifications/push_entry_builder.h"

namespace fuzzing {
namespace {

namespace ty = Kestrune::Tumbleyard;

void ReadPushData(std::span<const std::uint8_t> bytes) {
  FuzzInput input(bytes);
  std::uint8_t flags = input.Byte();
  ty::NotificationData payload = ty::NotificationData::parse(input.Rest(), nullptr, false);
  if (!payload.is_object()) return;
  std::shared_ptr<ty::NotificationEntry> entry = ty::EntryOfPush(payload, (flags & 1U) != 0, 1'767'225'600);
  if (!entry) return;
  ty::PushNotificationType type = entry->NotificationType();
  auto kept = std::make_shared<ty::NotificationData>(ty::NotificationData::parse(entry->RawData()->dump()));
  std::unique_ptr<ty::NotificationEntry> again = ty::NotificationEntry::CreateFromRawData(kept);
  Expect(again != nullptr, "a kept entry is read back");
  Expect(again->NotificationType() == type, "a kept entry keeps its type");
  Expect(again->TimeStamp() == entry->TimeStamp(), "a kept entry keeps its time");
}

std::vector<std::string> PushSeeds() {
  std::string_view common = R"("senderid":"s","senderavurl":"","recieverid":"r","sendername":"Ann")";
  // The first byte says whether the player is in the game as the push arrives.
  auto push = [&common](char active, std::string_view type, std::string_view rest) {
    return std::string(1, active) + R"({"type":")" + std::string(type) + "\"," + std::string(common) +
           std::string(rest) + "}";
  };
  return {
      push(1, "INVITE_TABLE", R"(,"tableid":"t","tablepwd":"1234","betamount":"500")"),
      push(0, "0", R"(,"tableid":"t","tablepwd":"","betamount":500)"),
      push(0, "GIFT_COINS", R"(,"coins":100)"),
      push(0, "FRIEND_REQUEST", R"(,"isreceivedrequest":true)"),
      push(0, "NEWS_FEED", R"(,"newsfeed":"hello")"),
      push(0, "OPEN_SCREEN", R"(,"screentoopen":"shop","toptabtoopen":"gems")"),
  };
}

}  // namespace

extern const Reader kPushDataReader{"push-data", ReadPushData, PushSeeds};

}  // namespace fuzzing
