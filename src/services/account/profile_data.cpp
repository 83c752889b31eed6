/*
 * Keeps a player's notification id and current table as one JSON text inside the public data map.
 * Reading finds the text under PROFILE_KEY, parses it and builds a ProfileData; saving serialises
 * one and hands it to the account manager as an update of that single key. Nothing is cached here,
 * so each read parses the stored text again.
 */
#include "services/account/profile_data.h"

#include <nlohmann/json.hpp>

#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Logger::Log;

namespace {

// A member of the wrong type counts as missing, as a missing one takes its default.
template <class T>
T Member(const nlohmann::json& object, const char* key, T fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return found->is_string() ? found->get<std::string>() : fallback;
  } else {
    // Quoted or fractional numbers count as the wrong type: a table_bet of "500" or 500.0 gives
    // the fallback, 0.
    return found->is_number_integer() ? found->get<T>() : fallback;
  }
}

// Anything but an object under table_info means no table, which covers the null that ToJson
// writes. An empty object still yields a table, with 0 for its numbers.
std::optional<TableInfo> TableOf(const nlohmann::json& record) {
  const auto table = record.find("table_info");
  if (table == record.end() || !table->is_object()) return std::nullopt;
  return TableInfo(Member<std::string>(*table, "table_id", {}), Member<std::int64_t>(*table, "table_bet", 0),
                   Member<std::string>(*table, "table_pin", {}), Member<std::int32_t>(*table, "table_players", 0),
                   Member<std::int32_t>(*table, "table_type", 0));
}

}  // namespace

std::string ProfileData::ToJson() const {
  // Member order is part of the stored form.
  nlohmann::ordered_json record;
  record["notif_id"] = _notificationID;
  if (_tableInfo) {
    nlohmann::ordered_json table;
    table["table_id"] = _tableInfo->TableID;
    table["table_bet"] = _tableInfo->TableBet;
    table["table_pin"] = _tableInfo->TablePin;
    table["table_players"] = _tableInfo->TablePlayers;
    table["table_type"] = _tableInfo->TableType;
    record["table_info"] = std::move(table);
  } else {
    record["table_info"] = nullptr;
  }
  return record.dump();
}

ProfileData ProfileDataHandler::_parseProfileData(const PlayerData& aData) {
  ProfileData profile;
  const auto stored = aData.find(std::string(PROFILE_KEY));
  if (stored == aData.end()) return profile;
  // Broken text gives a discarded value rather than an exception, and the next check turns it into
  // the empty profile.
  const nlohmann::json record = nlohmann::json::parse(stored->second, nullptr, false);
  if (!record.is_object()) return profile;
  profile.SetNotificationID(Member<std::string>(record, "notif_id", {}));
  profile.SetTableInfo(TableOf(record));
  return profile;
}

ProfileData ProfileDataHandler::GetLocalPlayerData() { return _parseProfileData(AccountManager::LocalPlayer().Data()); }

ProfileData ProfileDataHandler::GetOtherPlayerData(const PlayerData& aData) { return _parseProfileData(aData); }

void ProfileDataHandler::SaveLocalPlayerData(const ProfileData& aData, AccountManager::CallbackUpdateData aCallback) {
  // The text is built before the call, so aData need not outlive it. The caller's callback is
  // wrapped so that the result is logged first, and it may be empty.
  AccountManager::updateData({{std::string(PROFILE_KEY), aData.ToJson()}}, false,
                             [callback = std::move(aCallback)](ReturnCode code) {
                               Log::Debug("ProfileDataHandler : SaveLocalPlayerData {0}", ReturnCodeName(code));
                               if (callback) callback(code);
                             });
}

}  // namespace Kestrune::ToolBox::Accounts
