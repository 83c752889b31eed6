/*
 * Invites the player's friends when the player joins a table, held back by a cool-down. The state
 * belongs to the current engine runtime: Init fills it from the local store and the configuration,
 * and OnPlayerJoinedTable runs Init first if nobody has. A join then passes the cool-down check,
 * records the new time in memory and in the store, and only after that gathers the friends and
 * looks for a manager to send through. FormatSendTime and ParseSendTime are inverses to the whole
 * second, which lets the cool-down carry on after a restart.
 */
#include "services/notifications/auto_push_notifier.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "services/account/account_manager.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/push_notification_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/storage/storage_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Storage::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;

struct AutoPushState {
  bool inited = false;
  std::optional<std::int64_t> lastSentMs;  // none: never, as far as this device knows
  // Zero turns the automatic invitation off.
  std::int64_t cooldownSeconds = 0;
};

AutoPushState& State() { return engine::Runtime::Current().Local<AutoPushState>(); }

std::int64_t NowMs() { return engine::Runtime::Current().GetWorld().clock->UtcMilliseconds(); }

// Rounds down for a positive b, where plain division rounds toward zero: -1500 by 1000 gives -2,
// not -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The caller must have checked that at + width lies inside the text. All of the width has to be
// consumed, so "1x" fails although from_chars reads the 1.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
  int value = 0;
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + width, value);
  if (error != std::errc() || end != begin + width) return std::nullopt;
  return value;
}

std::string LastSentText(const AutoPushState& state) {
  return state.lastSentMs ? AutoPushNotifier::FormatSendTime(FloorDiv(*state.lastSentMs, 1000)) : "never";
}

}  // namespace

std::string AutoPushNotifier::FormatSendTime(std::int64_t aUnixSeconds) {
  // Flooring to the day keeps the rest between 0 and 86399 even before 1970: -1 becomes day -1
  // with rest 86399, which prints as 12/31/1969 23:59:59.
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(aUnixSeconds)));
  const std::int64_t rest = aUnixSeconds - std::chrono::sys_seconds(day).time_since_epoch().count();
  const std::chrono::year_month_day date(day);
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()), static_cast<int>(rest / 3600),
                static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return text.data();
}

std::optional<std::int64_t> AutoPushNotifier::ParseSendTime(std::string_view aText) {
  // The length is tested first, so the fixed positions below, here and in Digits, stay inside the
  // text.
  if (aText.size() != 19 || aText[2] != '/' || aText[5] != '/' || aText[10] != ' ' || aText[13] != ':' ||
      aText[16] != ':') {
    return std::nullopt;
  }
  const auto month = Digits(aText, 0, 2);
  const auto day = Digits(aText, 3, 2);
  const auto year = Digits(aText, 6, 4);
  const auto hours = Digits(aText, 11, 2);
  const auto minutes = Digits(aText, 14, 2);
  const auto seconds = Digits(aText, 17, 2);
  if (!month || !day || !year || !hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Refuses days the calendar lacks, such as 02/30. A valid "01/02/1970 00:00:05" gives one day
  // plus 5 seconds, 86405.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_seconds(std::chrono::sys_days(date)).time_since_epoch().count() + *hours * 3600 +
         *minutes * 60 + *seconds;
}

bool AutoPushNotifier::IsInited() { return State().inited; }

void AutoPushNotifier::Init() {
  AutoPushState& state = State();
  state.inited = true;
  std::string stored;
  // A failed read or an empty text leaves lastSentMs as it was, which on the first run means no
  // known time.
  if (StorageManager::Local().get(ACCOUNT_DATA, LAST_TABLE_AUTO_INVITE_NOTIF_TIME, stored) == ReturnCode::OK &&
      !stored.empty()) {
    // A text that cannot be read leaves no known time, so the next invitation goes out.
    if (const auto seconds = ParseSendTime(stored)) state.lastSentMs = *seconds * 1000;
  }
  Log::Info("AutoPushNotifier: s_lastTimeTableJoinNotifSent: {0}", LastSentText(state));
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  // Without a configuration the cool-down is 0, so OnPlayerJoinedTable sends nothing.
  state.cooldownSeconds = config ? config->Generals.AutoNotifCooldownSeconds : 0;
  Log::Info("AutoPushNotifier: Hours: {0}, notif sent in seonds: {1}", state.cooldownSeconds, LastSentText(state));
}

void AutoPushNotifier::OnPlayerJoinedTable(const std::string& a_strTableName, std::int64_t a_lBetAmount) {
  if (!IsInited()) Init();
  AutoPushState& state = State();
  if (state.cooldownSeconds == 0) {
    Log::Info("AutoPushNotifier: Auto Notification for table invite is disabled since the cool down time is 0");
    return;
  }
  // One reading of the clock serves the check, the kept time and the stored text, so they agree.
  const std::int64_t now = NowMs();
  if (state.lastSentMs) {
    const std::int64_t elapsed = (now - *state.lastSentMs) / 1000;  // truncated toward zero
    // The cool-down must be exceeded, not just reached: with 60 seconds, 60999 ms counts as 60 and
    // is held back, while 61000 ms goes out. A clock set back gives a negative elapsed time, which
    // is held back too.
    if (elapsed <= state.cooldownSeconds) {
      Log::Info("Elapsed Time: {0}, where as cool down time is: {1}", elapsed, state.cooldownSeconds);
      return;
    }
  }
  // The time is kept before anything is sent, so the cool-down restarts even when nobody is reached.
  state.lastSentMs = now;
  const std::string text = FormatSendTime(FloorDiv(now, 1000));
  Log::Info("AutoPushNotifier: Sending Notifications Now: {0}", text);
  StorageManager::Local().set(ACCOUNT_DATA, LAST_TABLE_AUTO_INVITE_NOTIF_TIME, text);
  Kestrune::Tumbleyard::PushNotificationManager::PlayerDataList friends;
  for (const auto& player : AccountManager::LocalPlayer().Friends()) friends.emplace_back(player->Id(), player->Data());
  auto* application = Kestrune::Tumbleyard::LiveNotificationApplication();
  // Null when no application is registered or its owning component is gone; both cases end in the
  // warning below.
  auto* manager = application != nullptr ? application->NotificationManager() : nullptr;
  if (manager == nullptr) {
    Log::Warning("AutoPushNotifier: no notification manager to send with");
    return;
  }
  manager->SendJoinTableInvite(
      VoxLocalization::GetValueOf("auto_notif_title", false),
      VoxLocalization::GetFormatedValueOf("auto_notif_message", AccountManager::LocalPlayer().Nickname()), true,
      a_strTableName, a_lBetAmount, friends);
}
