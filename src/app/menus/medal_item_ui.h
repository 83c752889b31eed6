/*
 * Holds one row of the medal list. The texts live in the labels and are read back from there,
 * while the medal index is stored, since the figure is only told what to show.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/figure/figure.h"
#include "engine/ui/label.h"

namespace app {

// One medal of the medal list: its animated picture, its name and how it is earned.
class MedalItemUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "MedalItemUI";
  static void Describe(engine::TypeBuilder<MedalItemUI>& t) {
    t.Required("medal", &MedalItemUI::_medalSkeletonGraphic)
        .Required("name", &MedalItemUI::_name)
        .Required("info", &MedalItemUI::_info);
  }

  void SetName(std::string name);
  std::string Name() const { return _name ? _name->Text() : ""; }
  void SetInfo(std::string info);
  std::string Info() const { return _info ? _info->Text() : ""; }
  void SetMedal(int medalIndex);
  // The index last given to SetMedal, or -1 if there has been none; check for that before using it
  // as an index.
  int Medal() const { return _medalIndex; }

 private:
  engine::Handle<engine::figure::Figure> _medalSkeletonGraphic;
  engine::Handle<engine::ui::Label> _name;
  engine::Handle<engine::ui::Label> _info;
  int _medalIndex = -1;
};

}  // namespace app
