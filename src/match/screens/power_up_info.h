#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// The dialog that explains the dice power-ups: how many are left and what the next one costs, beside
// the local player's avatar and name. Each value may be shown by several widgets at once.
class PowerUpInfo : public Screen {
 public:
  static constexpr std::string_view kTypeName = "PowerUpInfo";
  static void Describe(engine::TypeBuilder<PowerUpInfo>& t) {
    t.Base<Screen>("Screen")
        .Field("left", &PowerUpInfo::_Left)
        .Field("amount", &PowerUpInfo::_Amount)
        .Field("names", &PowerUpInfo::_Names)
        .Field("avatars", &PowerUpInfo::_Avatars)
        .Handler("OnClickClose", &PowerUpInfo::OnClickClose);
  }

  PowerUpInfo() : Screen({.id = "power-up-info"}) {}

  void SetLeft(std::int64_t left);
  void SetAmount(std::string amount);
  void SetAvatarURL(std::string url);
  void SetPlayerName(std::string name);

  void OnBackButtonPressed() override { Hide(); }
  void OnClickClose() { Hide(); }

 private:
  std::vector<engine::Handle<engine::ui::Label>> _Left;
  std::vector<engine::Handle<engine::ui::Label>> _Amount;
  std::vector<engine::Handle<engine::ui::Label>> _Names;
  std::vector<engine::Handle<ImageLoadingUI>> _Avatars;
};

}  // namespace Kestrune::Tumbleyard::UI
