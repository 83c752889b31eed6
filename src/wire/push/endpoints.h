#pragma once

#include <cstddef>
#include <string_view>

// The push relay's interface. A device registers its push token and gets its push player id; the
// token then proves the device in every call. Pushes wait at the relay until their device collects them.
namespace wire::push::endpoints {

inline constexpr std::string_view kHost = "push.tumbleyard.test";
inline constexpr std::string_view kTokenHeader = "X-Push-Token";

// POST {"app_id", "identifier": the push token} -> {"id": the push player id}; the same token keeps its id.
inline constexpr std::string_view kPlayers = "/api/v1/players";
// PUT kPlayers/<id> {"tags": {text: text}} and/or {"subscribed": bool} -> {"success": true}.
// GET kPlayers/<id>/notifications -> {"notifications": [...]}: the pushes that are due, handed out once.
inline constexpr std::string_view kInbox = "/notifications";
// POST the post map with "app_id" -> {"id", "recipients"}, or 400 {"errors": [...]}.
inline constexpr std::string_view kNotifications = "/api/v1/notifications";

// A device holds at most this many undelivered pushes; older ones give way.
inline constexpr std::size_t kMaxWaiting = 100;
inline constexpr std::size_t kMaxRecipients = 2000;

}  // namespace wire::push::endpoints
