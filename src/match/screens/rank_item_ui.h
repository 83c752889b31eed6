#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// One row of the ranking: avatar, name, a status line and what the place won. Rows without an
// amount label show no amount at all; the optional own mark singles out the device's own player.
class RankItemUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "RankItemUI";
  static void Describe(engine::TypeBuilder<RankItemUI>& t) {
    t.Required("avatar", &RankItemUI::_Avatar)
        .Required("nameText", &RankItemUI::_NameText)
        .Required("statusText", &RankItemUI::_StatusText)
        .Field("coinStackImage", &RankItemUI::_CoinStackImage)
        .Field("amountText", &RankItemUI::_AmountText)
        .Field("ownMark", &RankItemUI::_OwnMark);
  }

  void setData(std::string a_AvatarURL, std::string a_strName, std::string a_strStatus, std::int64_t a_Amount);
  void MarkAsOwn(bool own);
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  // The name the row shows.
  std::string Name() const;

 private:
  engine::Handle<ImageLoadingUI> _Avatar;
  engine::Handle<engine::ui::Label> _NameText;
  engine::Handle<engine::ui::Label> _StatusText;
  engine::Handle<engine::GameObject> _CoinStackImage;
  engine::Handle<engine::ui::Label> _AmountText;
  engine::Handle<engine::GameObject> _OwnMark;
};

}  // namespace Kestrune::Tumbleyard::UI
