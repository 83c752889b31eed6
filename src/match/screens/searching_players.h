/*
 * Declares the dialog that holds the searching seats, their shared clock and the close callback.
 * Opening it with a seat count sets up a new search, after which seats are addressed by index
 * until they are cleared. The back button and the close button take the same path, so both hide
 * the dialog and then report to the callback.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "match/screens/searching_player_entry.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// A dialog of the seats still waiting to be filled, with the time since the search began.
class SearchingPlayers : public Screen {
 public:
  static constexpr std::string_view kTypeName = "SearchingPlayers";
  static void Describe(engine::TypeBuilder<SearchingPlayers>& t) {
    t.Base<Screen>("Screen")
        .Field("title", &SearchingPlayers::m_Title)
        .Required("timerText", &SearchingPlayers::m_TimerText)
        .Required("layout", &SearchingPlayers::m_HorizontalLayoutGroup)
        .Required("playerEntryPrefab", &SearchingPlayers::m_PlayerEntryPrefab)
        .Handler("OnCloseButtonClicked", &SearchingPlayers::OnCloseButtonClicked);
  }

  // Applies only when exactly two seats are shown.
  static constexpr float kTwoSeatEntryWidth = 201.48f;
  static constexpr float kTimerSeconds = 1.0f;

  SearchingPlayers()
      : Screen({.id = "searching-players", .transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}

  void SetTitle(std::string title);
  // Leaves out entries that no longer exist, so a position here can differ from the index
  // StopSearchingAndSetData expects.
  std::vector<SearchingPlayerEntry*> CurrentPlayers() const;
  float StartTime() const { return StartShowTime(); }
  const Action& OnCloseButtonClickedCallback() const { return _onClose; }
  void SetOnCloseButtonClickedCallback(Action callback) { _onClose = std::move(callback); }

  // Ends by calling the plain Show below, which by itself neither rebuilds the seats nor restarts
  // the clock.
  void Show(int a_iNumberOfPlayers);
  void Show() override { Screen::Show(); }
  void Hide() override;
  using Screen::Hide;
  void OnBackButtonPressed() override { OnCloseButtonClicked(); }
  void OnCloseButtonClicked();

  void StopSearchingAndSetData(int a_iIndex, std::string a_strAvatarURL, std::string a_strName);
  void AddPlayerEntry();
  // Returns the entries to the object pool rather than destroying them.
  void ClearPlayerEntries();
  void StopAllTimers();

  void OnDestroy() override;

 protected:
  void OnPanelClosed() override;

 private:
  void ShowElapsedTime(std::int64_t id);

  engine::Handle<engine::ui::Label> m_Title;
  engine::Handle<engine::ui::Label> m_TimerText;
  engine::Handle<engine::ui::LinearLayout> m_HorizontalLayoutGroup;
  // The template the seats are made from; new entries are placed under its parent.
  engine::Handle<engine::GameObject> m_PlayerEntryPrefab;
  std::vector<engine::Handle<SearchingPlayerEntry>> m_CurrentPlayers;
  // -1 means no timer is running. Ticks compare their own id with this one.
  std::int64_t _timeSinceJoinTimerID = -1;
  // Set when a search is opened, and the base for the elapsed time on each tick.
  std::chrono::system_clock::time_point _dateWhenPlayPressed;
  Action _onClose;
};

}  // namespace Kestrune::Tumbleyard::UI
