#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace app {

// One statistic row of the profile. Rows alternate a dark and a faint background; a row that copies
// on click puts its value on the clipboard.
class ProfileEntry : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ProfileEntry";
  static void Describe(engine::TypeBuilder<ProfileEntry>& t) {
    t.Required("title", &ProfileEntry::_Title)
        .Required("value", &ProfileEntry::_Value)
        .Required("darkBG", &ProfileEntry::_darkBG)
        .Required("faintBG", &ProfileEntry::_faintBG)
        .Handler("onClickEntry", &ProfileEntry::onClickEntry);
  }

  static constexpr float kShowSeconds = 0.25f;

  void SetText(std::string aStrTitle, std::string aStrValue);
  std::string Title() const { return _Title ? _Title->Text() : ""; }
  std::string Value() const { return _Value ? _Value->Text() : ""; }
  void SetBG(bool bDark);
  bool IsDark() const { return _darkBG && _darkBG->ActiveSelf(); }
  void SetCopyOnClick(bool copy) { _bCopyOnClick = copy; }
  void onClickEntry();
  // Grows to full height after the delay; the row is there, flat, at once.
  void Show(float aShowAnimDelay);
  void Hide() { Owner().SetActive(false); }

 private:
  engine::Handle<engine::ui::Label> _Title;
  engine::Handle<engine::ui::Label> _Value;
  engine::Handle<engine::GameObject> _darkBG;
  engine::Handle<engine::GameObject> _faintBG;
  bool _bCopyOnClick = false;
};

}  // namespace app
