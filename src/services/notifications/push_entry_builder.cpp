/*
 * Turns the payload of a received push into a typed notification entry, or into a null pointer
 * when it cannot. The type is parsed first and decides which builder runs; the builder then takes
 * its values through one reader, which logs a value of the wrong type and returns an empty
 * optional. An absent text reads as empty and an absent number as 0, so a key that must be present
 * is tested with Has() before it is read. Nothing here is stored: the caller decides what becomes
 * of the entry.
 */
#include "services/notifications/push_entry_builder.h"

#include <charconv>
#include <optional>

#include "services/notifications/notification_entries.h"

namespace Kestrune::Tumbleyard {
namespace {

namespace Keys = NotificationDataKeys;
using ToolBox::Common::Utilities::Logger::Log;

constexpr std::string_view kPrefix = "PushNotificationManager::onOneSignalPushRecieved ";

// What one push offers, each read refusing a value of the wrong type.
class PushReader {
 public:
  // Keeps a reference and no copy, so the payload must outlive the reader; EntryOfPush holds both
  // for the length of one call.
  explicit PushReader(const NotificationData& payload) : payload_(payload) {}

  bool Has(std::string_view key) const { return payload_.contains(std::string(key)); }
  // Empty when absent.
  std::optional<std::string> Text(std::string_view key) {
    const auto found = payload_.find(std::string(key));
    if (found == payload_.end()) return std::string();
    if (found->is_string()) return found->get<std::string>();
    return Wrong(key);
  }
  // Its text as a whole number: a number or the digits of one; 0 when absent.
  std::optional<std::int64_t> WholeFromText(std::string_view key) {
    const auto found = payload_.find(std::string(key));
    if (found == payload_.end()) return 0;
    // A signed number is taken as it is. An unsigned one goes through its digits below, where
    // from_chars refuses what does not fit: 250 and "250" both give 250, while 9223372036854775808
    // is out of range and drops the push.
    if (found->is_number_integer() && !found->is_number_unsigned()) return found->get<std::int64_t>();
    const std::string text = found->is_string() ? found->get<std::string>() : found->dump();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12a" stops at the a and 2.5 stops at the point, so
    // both are refused instead of being cut to 12 and 2.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return Wrong<std::int64_t>(key);
    return value;
  }
  std::optional<std::int64_t> Whole(std::string_view key) {
    const auto found = payload_.find(std::string(key));
    if (found == payload_.end()) return 0;
    // An unsigned value with its top bit set, 2^63 or more, would turn negative as a signed 64-bit
    // number and is refused. Unlike WholeFromText, digits in a string are refused here too.
    if (found->is_number_integer() && !(found->is_number_unsigned() && found->get<std::uint64_t>() >> 63U != 0)) {
      return found->get<std::int64_t>();
    }
    return Wrong<std::int64_t>(key);
  }
  std::optional<bool> Flag(std::string_view key) {
    const auto found = payload_.find(std::string(key));
    // A flag has no default: an absent key is refused just like a value that is not a boolean.
    if (found != payload_.end() && found->is_boolean()) return found->get<bool>();
    return Wrong<bool>(key);
  }

 private:
  template <class T = std::string>
  std::optional<T> Wrong(std::string_view key) {
    Log::Warning("{0}Dropping a push whose {1} is missing or of the wrong type", kPrefix, key);
    return std::nullopt;
  }
  const NotificationData& payload_;
};

std::shared_ptr<NotificationEntry> Invalid(PushNotificationType type) {
  Log::Warning("{0}Invalid data on PushNotificationType.{1}", kPrefix, NameOf(type));
  return nullptr;
}

std::shared_ptr<NotificationEntry> TableInvite(PushReader& read, PushNotificationType type, std::int32_t stamp) {
  // Presence is tested apart from the reads, because Text() gives an empty string for an absent
  // key and could not tell the two cases apart.
  if (!read.Has(Keys::RECEIVERID) || !read.Has(Keys::TABLEID)) return Invalid(type);
  auto sender = read.Text(Keys::SENDERID);
  auto avatar = read.Text(Keys::SENDERAVATARURL);
  auto receiver = read.Text(Keys::RECEIVERID);
  auto name = read.Text(Keys::SENDERNAME);
  auto table = read.Text(Keys::TABLEID);
  auto password = read.Text(Keys::TABLEPWD);
  auto bet = read.WholeFromText(Keys::BETAMOUNT);
  // Tested after all the reads, so each wrong value has had its own line in the log. These test
  // the optionals, not their contents: an empty name or a bet of 0 passes.
  if (!sender || !avatar || !receiver || !name || !table || !password || !bet) return nullptr;
  if (type == PushNotificationType::AUTO_INVITE_TABLE) {
    return std::make_shared<AutoTableInviteNotificationEntry>(stamp, *sender, *avatar, *receiver, *name, *table,
                                                              *password, *bet);
  }
  return std::make_shared<TableInviteNotificationEntry>(stamp, *sender, *avatar, *receiver, *name, *table, *password,
                                                        *bet);
}

std::shared_ptr<NotificationEntry> OtherEntry(PushReader& read, PushNotificationType type, std::int32_t stamp) {
  auto sender = read.Text(Keys::SENDERID);
  auto avatar = read.Text(Keys::SENDERAVATARURL);
  auto receiver = read.Text(Keys::RECEIVERID);
  // These three may be absent and are then empty; only a wrong type stops the entry here, before
  // the type's own keys are looked at.
  if (!sender || !avatar || !receiver) return nullptr;
  switch (type) {
    case PushNotificationType::NEWS_FEED: {
      if (!read.Has(Keys::NEWSFEED)) return Invalid(type);
      auto text = read.Text(Keys::NEWSFEED);
      if (!text) return nullptr;
      return std::make_shared<NewsFeedNotificationEntry>(stamp, *text, *sender, *avatar, *receiver);
    }
    case PushNotificationType::GIFT_COINS: {
      auto name = read.Text(Keys::SENDERNAME);
      auto coins = read.Whole(Keys::COINS);
      if (!name || !coins) return nullptr;
      return std::make_shared<CoinGiftNotificationEntry>(stamp, *sender, *avatar, *receiver, *name, *coins);
    }
    case PushNotificationType::FRIEND_REQUEST: {
      auto name = read.Text(Keys::SENDERNAME);
      auto received = read.Flag(Keys::ISRECEIVEDREQUEST);
      if (!name || !received) return nullptr;
      return std::make_shared<FriendRequestNotificationEntry>(stamp, *sender, *avatar, *receiver, *name, *received);
    }
    default:
      return nullptr;
  }
}

}  // namespace

std::shared_ptr<NotificationEntry> EntryOfPush(const NotificationData& a_payload, bool a_bUserIsActive,
                                               std::int32_t a_iTimeStamp) {
  const auto typeValue = a_payload.find(std::string(Keys::TYPE));
  if (typeValue == a_payload.end()) return nullptr;
  // A type that is no string is turned into its JSON text, so the parser and the log line get text
  // in either case.
  const std::string typeText = typeValue->is_string() ? typeValue->get<std::string>() : typeValue->dump();
  const auto type = ParsePushNotificationType(typeText);
  if (!type) {
    Log::Info("{0}Invalid ePushNotificationType: {1}", kPrefix, typeText);
    return nullptr;
  }
  Log::Info("{0}ePushNotificationType: {1}", kPrefix, *type);
  // A name can be a known type and still have no entry of its own; such a push ends here, before
  // its other keys are read.
  if (!IsEntryType(*type)) {
    Log::Warning("{0}Invalid PushNotificationType", kPrefix);
    return nullptr;
  }
  PushReader read(a_payload);
  switch (*type) {
    case PushNotificationType::AUTO_INVITE_TABLE:
    case PushNotificationType::INVITE_TABLE:
      return TableInvite(read, *type, a_iTimeStamp);
    case PushNotificationType::OPEN_SCREEN: {
      // The game in front of the player has no use for a push that would take it elsewhere.
      if (a_bUserIsActive) return nullptr;
      auto screen = read.Text(Keys::SCREEN_TO_OPEN);
      auto tab = read.Text(Keys::TOP_TAB_TO_OPEN);
      if (!screen || !tab) return nullptr;
      return std::make_shared<OpenScreenNotificationEntry>(a_iTimeStamp, *screen, *tab);
    }
    default:
      return OtherEntry(read, *type, a_iTimeStamp);
  }
}

}  // namespace Kestrune::Tumbleyard
