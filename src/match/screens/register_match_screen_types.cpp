/*
 * Makes the component classes of the match screens known to the type registry that the caller
 * passes in. It keeps no state of its own and only borrows the registry for the length of the
 * call.
 */
#include "match/screens/register_match_screen_types.h"

#include "engine/core/type_registry.h"
#include "match/screens/chat_rows.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/friend_item_ui.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/in_game_friends.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "match/screens/power_up_info.h"
#include "match/screens/rank_item_ui.h"
#include "match/screens/searching_player_entry.h"
#include "match/screens/searching_players.h"

namespace Kestrune::Tumbleyard::UI {

// Classes such as PowerUpInfo and RankItemUI bring a static Describe that ties field names to
// their members; the list here names the classes alone, so a changed field is edited in its class.
void RegisterMatchScreenTypes(engine::TypeRegistry& types) {
  types.Of<PlayerUI>();
  types.Of<InGameUI>();
  types.Of<EndGameUI>();
  types.Of<RankItemUI>();
  types.Of<PowerUpInfo>();
  types.Of<SearchingPlayers>();
  types.Of<SearchingPlayerEntry>();
  types.Of<InGameChat>();
  types.Of<ChatHistoryItem>();
  types.Of<EmoticonChatPreset>();
  types.Of<TextChatPreset>();
  types.Of<FriendItemUI>();
  types.Of<InGameFriends>();
}

}  // namespace Kestrune::Tumbleyard::UI
