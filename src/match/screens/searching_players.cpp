/*
 * Fills the searching dialog with one pooled entry per seat and counts the time since it was
 * opened. Show with a number rebuilds the seats, notes the start time and starts a repeating timer
 * that rewrites the elapsed time. StopSearchingAndSetData then settles seats one by one, and Hide
 * stops the clock and the avatar cycling before the screen closes.
 */
#include "match/screens/searching_players.h"

#include "engine/ui/layout_pass.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/pooling/game_object_pool.h"

namespace Kestrune::Tumbleyard::UI {

namespace Timer = ToolBox::Common::Utilities::Timer;
using PlinthPooler::GameObjectPool;
using ToolBox::Common::Utilities::Helpers;

namespace {

MiscUtility::TimePoint Now() {
  return MiscUtility::TimePoint(std::chrono::milliseconds(Helpers::getUnixEpochTimestampMS()));
}

}  // namespace

void SearchingPlayers::SetTitle(std::string title) {
  if (m_Title) m_Title->SetText(std::move(title));
}

std::vector<SearchingPlayerEntry*> SearchingPlayers::CurrentPlayers() const {
  std::vector<SearchingPlayerEntry*> entries;
  for (const auto& entry : m_CurrentPlayers) {
    if (entry) entries.push_back(entry.Get());
  }
  return entries;
}

void SearchingPlayers::Show(int a_iNumberOfPlayers) {
  // Two seats get a fixed width instead of one set by the layout; the width goes to the prefab
  // itself and its height stays.
  const bool twoSeats = a_iNumberOfPlayers == 2;
  m_HorizontalLayoutGroup->SetChildControl(!twoSeats, false);
  m_HorizontalLayoutGroup->SetChildExpand(!twoSeats, false);
  if (twoSeats) {
    engine::RectTransform& rect = m_PlayerEntryPrefab->Rect();
    rect.SetSize({kTwoSeatEntryWidth, rect.LocalRect().size.y});
  }
  // Entries of an earlier search go back to the pool first, otherwise the new seats would be added
  // to the old ones.
  ClearPlayerEntries();
  for (int i = 0; i < a_iNumberOfPlayers; ++i) AddPlayerEntry();
  engine::ui::ForceRebuildLayout(m_HorizontalLayoutGroup->Owner());
  _dateWhenPlayPressed = Now();
  // The old timer is removed before its id is overwritten below.
  StopAllTimers();
  engine::Handle<SearchingPlayers> self = this;
  _timeSinceJoinTimerID = Timer::TimerManager::addTimer(
      Timer::TimerType::PERIODIC, Timer::TimerClock::REALTIME, kTimerSeconds, {},
      [self](std::int64_t id, const std::any&) {
        // A tick from a replaced timer, or one that outlives the dialog, does not match and
        // removes itself.
        if (self && self->_timeSinceJoinTimerID == id) {
          self->m_TimerText->SetText(MiscUtility::getTimeSince(self->_dateWhenPlayPressed));
        } else {
          Timer::TimerManager::removeTimer(id);
        }
      });
  Show();
}

void SearchingPlayers::AddPlayerEntry() {
  engine::GameObject* object = GameObjectPool::Get(*m_PlayerEntryPrefab);
  if (object == nullptr) return;
  object->SetActive(true);
  object->SetParent(m_PlayerEntryPrefab->Parent());
  // The scale is set again after the change of parent, and the entry moves to the end so that
  // seats appear in the order they were added.
  object->Rect().SetLocalScale({1, 1, 1});
  object->SetAsLastSibling();
  auto* entry = object->GetComponent<SearchingPlayerEntry>();
  if (entry == nullptr) return;
  entry->SetShowSearching(true);
  m_CurrentPlayers.emplace_back(entry);
}

void SearchingPlayers::ClearPlayerEntries() {
  for (const auto& entry : m_CurrentPlayers) {
    if (!entry) continue;
    // The search must end before the release, or the avatar timer would go on changing an entry
    // lying in the pool.
    entry->SetShowSearching(false);
    GameObjectPool::Release(entry->Owner());
  }
  m_CurrentPlayers.clear();
}

void SearchingPlayers::StopSearchingAndSetData(int a_iIndex, std::string a_strAvatarURL, std::string a_strName) {
  // An index outside the current seats is ignored: with four seats, 0 to 3 are accepted.
  if (a_iIndex < 0 || a_iIndex >= static_cast<int>(m_CurrentPlayers.size())) return;
  auto& entry = m_CurrentPlayers[static_cast<std::size_t>(a_iIndex)];
  if (!entry) return;
  // Comes before the avatar is set, since a later tick would replace the player's picture with a
  // random one.
  entry->SetShowSearching(false);
  entry->SetPlayerAvatar(std::move(a_strAvatarURL));
  entry->SetPlayerName(std::move(a_strName));
}

void SearchingPlayers::StopAllTimers() {
  if (_timeSinceJoinTimerID != -1 && engine::Runtime::HasCurrent())
    Timer::TimerManager::removeTimer(_timeSinceJoinTimerID);
  _timeSinceJoinTimerID = -1;
}

void SearchingPlayers::Hide() {
  StopAllTimers();
  // The entries stay in the list and only stop searching; the next Show with a number releases
  // them.
  for (const auto& entry : m_CurrentPlayers) {
    if (entry) entry->SetShowSearching(false);
  }
  Screen::Hide();
}

void SearchingPlayers::OnPanelClosed() { m_TimerText->SetText("00:00"); }

void SearchingPlayers::OnCloseButtonClicked() {
  // The dialog is already hidden, with its timers stopped, when the callback runs.
  Hide();
  InvokeIfSet(_onClose);
}

void SearchingPlayers::OnDestroy() { StopAllTimers(); }

}  // namespace Kestrune::Tumbleyard::UI
