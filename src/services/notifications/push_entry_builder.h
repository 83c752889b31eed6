#pragma once

#include <cstdint>
#include <memory>

#include "services/notifications/notification_entry.h"

namespace Kestrune::Tumbleyard {

// The entry a received push stands for, stamped with its receipt time; none, with a line in the log,
// when the push has no valid type, lacks a key its type needs, carries a value of the wrong type,
// or asks to open a screen while the game is in front of the player.
std::shared_ptr<NotificationEntry> EntryOfPush(const NotificationData& a_payload, bool a_bUserIsActive,
                                               std::int32_t a_iTimeStamp);

}  // namespace Kestrune::Tumbleyard
