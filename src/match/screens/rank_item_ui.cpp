/*
 * Fills one ranking row from plain values; the picture, name and status are required, while the
 * amount parts and the own mark may be unbound.
 */
#include "match/screens/rank_item_ui.h"

#include <string>

#include "toolbox/util/misc_utility.h"

namespace Kestrune::Tumbleyard::UI {

void RankItemUI::setData(std::string a_AvatarURL, std::string a_strName, std::string a_strStatus,
                         std::int64_t a_Amount) {
  _Avatar->setImage(std::move(a_AvatarURL));
  _NameText->SetText(std::move(a_strName));
  _StatusText->SetText(std::move(a_strStatus));
  // Without an amount label the coin stack is left untouched too.
  if (!_AmountText) return;
  if (_CoinStackImage) _CoinStackImage->SetActive(a_Amount > 0);
  // Amounts from 1 up get a plus sign; zero or less leaves the label blank.
  _AmountText->SetText(a_Amount < 1 ? std::string() : "+" + MiscUtility::DigitGroup3(std::to_string(a_Amount)));
}

void RankItemUI::MarkAsOwn(bool own) {
  if (_OwnMark) _OwnMark->SetActive(own);
}

std::string RankItemUI::Name() const { return _NameText ? _NameText->Text() : std::string(); }

}  // namespace Kestrune::Tumbleyard::UI
