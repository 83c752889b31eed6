#pragma once

#include <string_view>

namespace Kestrune::Tumbleyard::NotificationDataKeys {

// The keys of a push's data dictionary; "recieverid" and "senderavurl" are spelled as every device
// and every stored list already has them.
inline constexpr std::string_view TYPE = "type";
inline constexpr std::string_view TIMESTAMP = "timestamp";
inline constexpr std::string_view SENDERID = "senderid";
inline constexpr std::string_view SENDERNAME = "sendername";
inline constexpr std::string_view RECEIVERID = "recieverid";
inline constexpr std::string_view TABLEID = "tableid";
inline constexpr std::string_view TABLEPWD = "tablepwd";
inline constexpr std::string_view BETAMOUNT = "betamount";
inline constexpr std::string_view NEWSFEED = "newsfeed";
inline constexpr std::string_view COINS = "coins";
inline constexpr std::string_view SENDERAVATARURL = "senderavurl";
inline constexpr std::string_view ISRECEIVEDREQUEST = "isreceivedrequest";
inline constexpr std::string_view SCREEN_TO_OPEN = "screentoopen";
inline constexpr std::string_view TOP_TAB_TO_OPEN = "toptabtoopen";

}  // namespace Kestrune::Tumbleyard::NotificationDataKeys
