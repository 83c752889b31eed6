#pragma once

#include <memory>
#include <string_view>

#include "app/profile/countries.h"
#include "services/account/mutable_player.h"
#include "toolbox/timers/cache.h"

namespace app {

// Believable profiles for the computer seats: made up once per bot id and kept for the run, so a
// bot met again shows the same record under its latest name and picture.
class BotProfiles {
 public:
  using MutablePlayer = Kestrune::ToolBox::Accounts::MutablePlayer;

  explicit BotProfiles(const Countries& countries) : _countries(countries) {}

  std::shared_ptr<MutablePlayer> getFakeBotProfile(std::string_view a_strPlayerID, std::string_view a_strPlayerNickName,
                                                   std::string_view a_strPlayerAvatar);

 private:
  std::shared_ptr<MutablePlayer> _createFakeBotProfile(std::string_view a_strPlayerID,
                                                       std::string_view a_strPlayerNickName,
                                                       std::string_view a_strPlayerAvatar) const;
  std::string DrawCountry() const;

  const Countries& _countries;
  Kestrune::ToolBox::Common::Utilities::Cache<std::shared_ptr<MutablePlayer>> _botProfileCache;
};

}  // namespace app
