#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The automatic invitation of every friend to the player's online table, at most once per cool-down
// of the remote configuration; the time of the last one is kept in the local store across runs.
class AutoPushNotifier {
 public:
  static constexpr std::string_view ACCOUNT_DATA = "acdata";
  static constexpr std::string_view LAST_TABLE_AUTO_INVITE_NOTIF_TIME = "ltjnt";

  static bool IsInited();
  static void Init();
  static void OnPlayerJoinedTable(const std::string& a_strTableName, std::int64_t a_lBetAmount);

  // The stored form of a send time: "MM/dd/yyyy HH:mm:ss" in universal time, the same on every device.
  static std::string FormatSendTime(std::int64_t aUnixSeconds);
  static std::optional<std::int64_t> ParseSendTime(std::string_view aText);
};
