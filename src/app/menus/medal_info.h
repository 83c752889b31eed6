#pragma once

#include <string_view>
#include <vector>

#include "app/menus/medal_item_ui.h"
#include "match/ui/screen.h"

namespace app {

// Every medal, highest first, with the level that earns it. The list is built at the first showing
// and stays for the run.
class MedalInfo : public Kestrune::Tumbleyard::UI::Screen {
 public:
  static constexpr std::string_view kTypeName = "MedalInfo";
  static void Describe(engine::TypeBuilder<MedalInfo>& t) {
    t.Base<Screen>("Screen")
        .Required("medalItemPrefab", &MedalInfo::_MedalItemUIPrefab)
        .Handler("OnClickClose", &MedalInfo::OnClickClose);
  }

  static constexpr int kPoolSize = 10;

  MedalInfo()
      : Screen({.id = "medal-info",
                .transitionId = "transition-scale",
                .blockerFadeId = "blocker-fade",
                .blockerOrder = Kestrune::Tumbleyard::UI::BlockerOrder::AfterPanel}) {}
  void Awake() override;
  void Show() override;
  void OnBackButtonPressed() override { Hide(); }
  void OnClickClose() { Hide(); }

  std::vector<MedalItemUI*> Rows() const;

 private:
  void BuildMedals();

  engine::Handle<engine::GameObject> _MedalItemUIPrefab;
  std::vector<engine::Handle<MedalItemUI>> _lstMedalItemUI;
  bool _MedalsUpdated = false;
};

}  // namespace app
