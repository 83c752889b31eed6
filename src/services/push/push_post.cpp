/*
 * Builds the JSON body of a push post, leaving out optional members that are empty, null or zero;
 * the assignments run in output order, so moving one reorders the post.
 */
#include "services/push/push_post.h"

#include "toolbox/util/helpers.h"
#include "wire/push/universal_time.h"

namespace Kestrune::ToolBox::Services {

nlohmann::ordered_json PostMapOf(const PushPost& post) {
  nlohmann::ordered_json map;
  map["headings"] = post.titles;
  map["contents"] = post.messages;
  map["include_player_ids"] = post.playerIds;
  map["isIos"] = true;
  map["isAndroid"] = true;
  if (!post.largeIcon.empty()) map["large_icon"] = post.largeIcon;
  if (post.data != nullptr) map["data"] = *post.data;
  if (!post.stackingGroup.empty()) map["android_group"] = post.stackingGroup;
  // With the clock at 1000 and a delay of 60, the time formatted is 1060.
  if (post.delaySeconds > 0) {
    const std::int64_t now = Common::Utilities::Helpers::getUnixEpochTimestamp();
    map["send_after"] = wire::push::FormatUniversalTime(now + post.delaySeconds);
  }
  return map;
}

}  // namespace Kestrune::ToolBox::Services
