/*
 * Declares a screen that shows a medal figure with three texts and passes its two buttons on to
 * callbacks. It keeps no level or medal state of its own: the getters read the labels back. The
 * setters and Show are independent calls, so the owner fills in the texts and medal for each
 * celebration, or those of the last one stay.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/figure/figure.h"
#include "engine/ui/label.h"
#include "match/ui/screen.h"

namespace app {

// The celebration of a new medal: the medal, its name and the level that earned it.
class LevelUpUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  static constexpr std::string_view kTypeName = "LevelUpUI";
  // The strings are the names under which the scene refers to the fields and button handlers, so
  // renaming one here means renaming it in the scene data too.
  static void Describe(engine::TypeBuilder<LevelUpUI>& t) {
    t.Base<Screen>("Screen")
        .Required("levelNumber", &LevelUpUI::_textLevelNumber)
        .Required("message", &LevelUpUI::_textMessage)
        .Required("title", &LevelUpUI::_textTitle)
        .Required("figure", &LevelUpUI::_skeletonGraphic)
        .Handler("OnClickOK", &LevelUpUI::OnClickOK)
        .Handler("OnClickShare", &LevelUpUI::OnClickShare);
  }

  LevelUpUI() : Screen({.id = "level-up"}) {}
  void Show() override;
  // The back key is the OK button, which decides about hiding.
  void OnBackButtonPressed() override { OnClickOK(); }

  void SetLevelNumber(std::string text);
  std::string LevelNumber() const { return _textLevelNumber ? _textLevelNumber->Text() : ""; }
  void SetLevelTitle(std::string text);
  std::string LevelTitle() const { return _textTitle ? _textTitle->Text() : ""; }
  void SetMessage(std::string text);
  // The medal being celebrated, lowest first.
  void SetMedal(int medalIndex);

  // Setting a callback replaces the one before it; there is one per button.
  void SetOnClickOkCallback(Action callback) { OnClickOkCallback = std::move(callback); }
  void SetOnClickShareCallback(Action callback) { OnClickShareCallback = std::move(callback); }
  // The screen does not hide itself here, so the OK callback has to do it.
  void OnClickOK() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickOkCallback); }
  void OnClickShare() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickShareCallback); }

 private:
  engine::Handle<engine::ui::Label> _textLevelNumber;
  engine::Handle<engine::ui::Label> _textMessage;
  engine::Handle<engine::ui::Label> _textTitle;
  engine::Handle<engine::figure::Figure> _skeletonGraphic;
  Action OnClickOkCallback;
  Action OnClickShareCallback;
};

}  // namespace app
