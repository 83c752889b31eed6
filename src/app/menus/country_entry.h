/*
 * Holds one row of the country list: flag text, name, and a selected state shown by both a toggle
 * and a separate object. The owner of the list calls Show and SetData on a row it has taken, and
 * Hide before giving it back.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace app {

// One country of the country picker. Flags come from the emoji font, so the flag is a text.
class CountryEntry : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CountryEntry";
  static void Describe(engine::TypeBuilder<CountryEntry>& t) {
    t.Required("countryFlag", &CountryEntry::_countryFlag)
        .Required("countryName", &CountryEntry::_countryName)
        .Required("toggle", &CountryEntry::_toggle)
        .Required("selected", &CountryEntry::_Selected);
  }

  void SetData(std::string a_strFlag, std::string a_strName, bool a_bSelected);
  // Read back from the label, so it is whatever text is on show, or empty without a label.
  std::string Name() const { return _countryName ? _countryName->Text() : ""; }
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  engine::Handle<engine::ui::Label> _countryFlag;
  engine::Handle<engine::ui::Label> _countryName;
  engine::Handle<engine::ui::Toggle> _toggle;
  engine::Handle<engine::GameObject> _Selected;
};

}  // namespace app
