/*
 * Animates one seat while a player is being looked for. SetShowSearching starts a repeating timer
 * that puts up random avatars from the game config, and the stored timer id decides which timer
 * may still act: a tick whose id no longer matches removes itself.
 */
#include "match/screens/searching_player_entry.h"

#include "gameplay/rules/application.h"
#include "toolbox/config/game_config.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

namespace Timer = ToolBox::Common::Utilities::Timer;
using CorbelEngine::Localization::VoxLocalization;
using ToolBox::Common::Utilities::Helpers;

void SearchingPlayerEntry::SetPlayerAvatar(std::string url) { m_PlayerAvatar->setImage(std::move(url)); }
std::string SearchingPlayerEntry::PlayerName() const { return m_PlayerName->Text(); }
void SearchingPlayerEntry::SetPlayerName(std::string name) { m_PlayerName->SetText(std::move(name)); }

void SearchingPlayerEntry::SetShowSearching(bool searching) {
  _Searching = searching;
  // Stopped in both cases, so asking twice for the search replaces the timer instead of running
  // two side by side.
  StopTimer();
  if (!searching) return;
  // A local match shows plain dots as the name, other match types the localized searching text.
  // Ending the search leaves that name until SetPlayerName is called.
  const bool local = Ludo::Gameplay::ApplicationLink::CurrentGameType() == Ludo::Gameplay::MatchMode::Local;
  SetPlayerName(local ? std::string("...") : VoxLocalization::GetValueOf("searching", true));
  engine::Handle<SearchingPlayerEntry> self = this;
  // At 0.125 seconds a tick, the seat changes its avatar about eight times a second.
  _searchingTimerID = Timer::TimerManager::addTimer(Timer::TimerType::PERIODIC, Timer::TimerClock::REALTIME,
                                                    kAvatarSeconds, {}, [self](std::int64_t id, const std::any&) {
                                                      // A tick of a timer that was stopped or replaced ends that timer.
                                                      if (!self || self->_searchingTimerID != id) {
                                                        Timer::TimerManager::removeTimer(id);
                                                        return;
                                                      }
                                                      auto config = GameConfig::Config();
                                                      // Without avatars the tick does nothing but the
                                                      // timer goes on, so a config that arrives later is
                                                      // picked up. The empty check also keeps the upper
                                                      // bound below from becoming -1.
                                                      if (!config || config->Avatars().empty()) return;
                                                      const auto& avatars = config->Avatars();
                                                      // The highest index is passed as the bound: eight
                                                      // avatars ask for a pick from 0 to 7.
                                                      const int pick = Helpers::Range(
                                                          Helpers::getRNG(), 0, static_cast<int>(avatars.size()) - 1);
                                                      self->SetPlayerAvatar(avatars[static_cast<std::size_t>(pick)]);
                                                    });
}

void SearchingPlayerEntry::StopTimer() {
  if (_searchingTimerID == -1) return;
  // The timer manager is only called while an engine runtime exists, as OnDestroy may come here
  // during shutdown. The id is forgotten either way.
  if (engine::Runtime::HasCurrent()) Timer::TimerManager::removeTimer(_searchingTimerID);
  _searchingTimerID = -1;
}

void SearchingPlayerEntry::OnDestroy() { StopTimer(); }

}  // namespace Kestrune::Tumbleyard::UI
