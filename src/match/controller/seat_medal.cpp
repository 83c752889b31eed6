/*
 * Chooses the medal that a seat shows for its player's level. A computer player's level comes from
 * the host and is set at once; anyone else's is read from a fetched profile when the answer
 * arrives. Without a host the seat is left as it is.
 */
#include <memory>
#include <string>

#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/controller/seat_binding.h"
#include "services/account/account_manager.h"

namespace Kestrune::Tumbleyard {

namespace {

// Stats without a level entry count as level 0.
int LevelIn(const ToolBox::Accounts::PlayerStats& stats) {
  auto level = stats.find("level");
  return level == stats.end() ? 0 : level->second;
}

}  // namespace

void SeatBinding::_showMedal(SeatSlot& seat, const lg::Player& player) {
  MatchHost* host = _controller.Host();
  if (host == nullptr) return;
  if (player.IsBot()) {
    seat.SetMedal(host->MedalForLevel(host->BotLevel(player.UserId(), player.Nickname(), player.Avatar())));
    return;
  }
  namespace accounts = ToolBox::Accounts;
  std::string id = player.UserId();
  if (player.IsLocal() && id.empty()) id = accounts::AccountManager::LocalPlayer().Id();
  // The answer finds the seat again by index through a handle, so nothing is touched once the
  // controller is gone. The search stops at 3, the last seat, without comparing it.
  int index = 0;
  while (index < 3 && &_controller.Seat(index) != &seat) ++index;
  engine::Handle<GameController> controller(&_controller);
  accounts::AccountManager::fetchPlayerProfile(
      id, [controller, index](accounts::ReturnCode code, const std::shared_ptr<accounts::Player>& profile) {
        if (!controller || code != accounts::ReturnCode::OK || !profile) return;
        MatchHost* answerHost = controller->Host();
        if (answerHost != nullptr)
          controller->Seat(index).SetMedal(answerHost->MedalForLevel(LevelIn(profile->Stats())));
      });
}

}  // namespace Kestrune::Tumbleyard
