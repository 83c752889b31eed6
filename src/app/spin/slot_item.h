#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// One cell of the lucky-spin reel: its slot id, by which the reel finds the prize, and a picture with
// a caption, or a text alone.
class SlotItem : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SlotItem";
  static void Describe(engine::TypeBuilder<SlotItem>& t) {
    t.Required("id", &SlotItem::ID)
        .Required("image", &SlotItem::Image)
        .Required("text", &SlotItem::Text)
        .Required("onlyText", &SlotItem::OnlyText);
  }

  // An empty text-only caption shows the picture and its caption; any other shows that text alone.
  void Fill(std::string id, std::string picture, std::string caption, std::string textOnly);
  std::string SlotID() const { return ID ? ID->Text() : ""; }
  std::string Caption() const;
  std::string PictureURL() const { return Image ? Image->URL() : ""; }

  engine::Handle<engine::ui::Label> ID;
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> Image;
  engine::Handle<engine::ui::Label> Text;
  engine::Handle<engine::ui::Label> OnlyText;
};

}  // namespace app
