#pragma once

#include <string_view>

// The rewarded-video networks. Every call is a POST of a JSON object to "/<network>/<call>" on one
// host; a refusal is a status other than 200 with {"error": text}.
//   configure                {"app_id", "user_id", "zones": [id...]}
//                            -> {"zones": [{"id", "rewarded", "reward_name", "reward_amount"}]}
//   ads                      {"app_id", "user_id", "zone"} -> {"ad", "zone", "seconds", "expires_in"}
//   ads/<ad>/complete        {"app_id"} -> {"zone", "reward_name", "reward_amount"}
// The user id is "<backend title id>:<backend player id>": a completed video credits that player.
namespace wire::ads {

inline constexpr std::string_view kHost = "ads.tumbleyard.test";
inline constexpr std::string_view kNetworkOne = "network-1";
inline constexpr std::string_view kNetworkTwo = "network-2";

}  // namespace wire::ads
