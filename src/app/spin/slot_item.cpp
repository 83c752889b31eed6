/*
 * Fills one reel cell and reads its caption back; whether the text-only label is active decides
 * which of the two texts counts.
 */
#include "app/spin/slot_item.h"

namespace app {

void SlotItem::Fill(std::string id, std::string picture, std::string caption, std::string textOnly) {
  const bool textAlone = !textOnly.empty();
  ID->SetText(std::move(id));
  Text->SetText(std::move(caption));
  Text->Owner().SetActive(!textAlone);
  Image->Owner().SetActive(!textAlone);
  // Without a picture address the image keeps what it had.
  if (!picture.empty()) Image->setImage(std::move(picture));
  OnlyText->SetText(std::move(textOnly));
  OnlyText->Owner().SetActive(textAlone);
}

std::string SlotItem::Caption() const {
  if (OnlyText && OnlyText->Owner().ActiveSelf()) return OnlyText->Text();
  return Text ? Text->Text() : "";
}

}  // namespace app
