#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "match/ui/screen.h"

namespace app {

// The rules dialog: one tab for each variation, each telling its rules in plain words.
class GameInfo : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  static constexpr std::string_view kTypeName = "GameInfo";
  static void Describe(engine::TypeBuilder<GameInfo>& t) {
    t.Base<Screen>("Screen")
        .Required("infoText", &GameInfo::_InfoText)
        .Required("classicTab", &GameInfo::_ClassicTab)
        .Required("masterTab", &GameInfo::_MasterTab)
        .Required("quickTab", &GameInfo::_QuickTab)
        .Handler("OnTabChanged", &GameInfo::OnTabChanged)
        .Handler("OnClickClose", &GameInfo::OnClickClose);
  }

  GameInfo() : Screen({.id = "game-info", .transitionId = "transition-fade", .blockerFadeId = "blocker-fade"}) {}
  void OnBackButtonPressed() override { Hide(); }

  void SetClassicTab(bool on) { SetTab(_ClassicTab, on); }
  void SetMasterTab(bool on) { SetTab(_MasterTab, on); }
  void SetQuickTab(bool on) { SetTab(_QuickTab, on); }
  bool ClassicTab() const { return _ClassicTab && _ClassicTab->IsOn(); }
  bool MasterTab() const { return _MasterTab && _MasterTab->IsOn(); }
  bool QuickTab() const { return _QuickTab && _QuickTab->IsOn(); }

  // The localized rules of the key, with each written "\n" made a line break.
  void OnClickInfo(const std::string& a_strLocalKey);
  // Shows the dialog on the rules of "classic", "master" or "quick".
  void ShowWithTab(std::string_view a_strGameMode);
  // A tab was tapped: the rules of the tab that is now on. A group reports the tab going off as
  // well, so the state passed in is not what decides.
  void OnTabChanged(bool /*on*/);
  std::string InfoText() const { return _InfoText ? _InfoText->Text() : ""; }
  void OnClickClose() { Hide(); }

 private:
  // Setting a tab from code must not write the rules a second time through the tab's own binding.
  static void SetTab(const engine::Handle<engine::ui::Toggle>& tab, bool on) {
    if (tab) tab->SetIsOnWithoutNotify(on);
  }

  engine::Handle<engine::ui::Label> _InfoText;
  engine::Handle<engine::ui::Toggle> _ClassicTab;
  engine::Handle<engine::ui::Toggle> _MasterTab;
  engine::Handle<engine::ui::Toggle> _QuickTab;
};

}  // namespace app
