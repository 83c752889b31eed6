#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/toggle.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// One picture of the avatar picker; the picker's group keeps one of them on.
class AvatarEntry : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AvatarEntry";
  static void Describe(engine::TypeBuilder<AvatarEntry>& t) {
    t.Required("avatarImage", &AvatarEntry::m_AvatarImage)
        .Required("avatarToggle", &AvatarEntry::m_AvatarToggle)
        .Handler("OnToggled", &AvatarEntry::OnToggled);
  }
  using Chosen = std::function<void(const AvatarEntry&)>;

  void SetData(std::string a_strAvatarURL, bool a_bIsSelected);
  const std::string& AvatarURL() const { return _avatarURL; }
  bool IsSelected() const { return m_AvatarToggle && m_AvatarToggle->IsOn(); }
  // The picker hears of the picture tapped; a toggle going off is no choice.
  void SetOnChosen(Chosen chosen) { _onChosen = std::move(chosen); }
  void OnToggled(bool on);
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_AvatarImage;
  engine::Handle<engine::ui::Toggle> m_AvatarToggle;
  std::string _avatarURL;
  Chosen _onChosen;
};

}  // namespace app
