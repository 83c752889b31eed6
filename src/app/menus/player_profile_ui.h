/*
 * Declares the profile screen as a set of setters, callbacks and row lists that its owner drives.
 * The owner sets the texts, switches and callbacks, then clears and refills the rows; the screen
 * decides nothing about whose profile it shows. Editing is off or on through SetEnableEditName and
 * SetEnableChangeAvatar, which are separate switches. Widgets and lists are held as handles, so
 * getters answer with an empty or false value when a widget is absent.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/menus/avatar_entry.h"
#include "app/menus/country_entry.h"
#include "app/menus/profile_entry.h"
#include "engine/figure/figure.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// Who a player is: avatar, name, country, level with its medal, and the statistics as rows. For the
// local player the name can be typed anew and the avatar picked from a grid.
class PlayerProfileUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  using TextAction = std::function<void(const std::string&)>;
  static constexpr std::string_view kTypeName = "PlayerProfileUI";
  // Binds the names used by the scene to fields and handlers. Some differ from the member:
  // levelPanel fills m_XPBoosterPanel, and levelXPBonus is an image, not a text.
  static void Describe(engine::TypeBuilder<PlayerProfileUI>& t) {
    t.Base<Screen>("Screen")
        .Required("avatar", &PlayerProfileUI::_Avatar)
        .Required("changeAvatarButton", &PlayerProfileUI::_ChangeAvatarButton)
        .Required("medal", &PlayerProfileUI::_medalSkeletonGraphic)
        .Required("playerName", &PlayerProfileUI::_playerName)
        .Required("editNameButton", &PlayerProfileUI::m_EditNameButton)
        .Required("playerCountry", &PlayerProfileUI::_playerCountry)
        .Required("playerCountryText", &PlayerProfileUI::_playerCountryText)
        .Required("levelPanel", &PlayerProfileUI::m_XPBoosterPanel)
        .Required("levelText", &PlayerProfileUI::_playerLevelText)
        .Required("levelSliderText", &PlayerProfileUI::_playerLevelSliderText)
        .Required("levelXPBonus", &PlayerProfileUI::_playerLevelXPBonus)
        .Required("levelSlider", &PlayerProfileUI::_playerLevelSlider)
        .Required("profileEntryPrefab", &PlayerProfileUI::_ProfileEntryPrefab)
        .Required("countryEntryPrefab", &PlayerProfileUI::_CountryEntryPrefab)
        .Required("countrySelectPanel", &PlayerProfileUI::m_CountrySelectParentPanel)
        .Required("countrySelectTween", &PlayerProfileUI::m_CountrySelectTransitionScaleTween)
        .Required("avatarEntryPrefab", &PlayerProfileUI::m_AvatarEntryPrefab)
        .Required("avatarEntryParent", &PlayerProfileUI::m_AvatarEntryParent)
        .Required("avatarSelectPanel", &PlayerProfileUI::m_AvatarSelectParentPanel)
        .Required("avatarSelectTween", &PlayerProfileUI::m_AvatarSelectTransitionScaleTween)
        .Handler("OnClickMedal", &PlayerProfileUI::OnClickMedal)
        .Handler("OnClickClose", &PlayerProfileUI::OnClickClose)
        .Handler("OnClickEditName", &PlayerProfileUI::OnClickEditName)
        .Handler("OnNameEdited", &PlayerProfileUI::OnNameEdited)
        .Handler("OnClickAvatarChange", &PlayerProfileUI::OnClickAvatarChange)
        .Handler("HideAvatarSelectScreen", &PlayerProfileUI::HideAvatarSelectScreen)
        .Handler("HideCountrySelectScreen", &PlayerProfileUI::HideCountrySelectScreen);
  }

  // The number of rows of each kind made ready in Awake. They are starting sizes for the pools,
  // not limits checked when rows are added.
  static constexpr int PROFILE_ENTRY_LIST_DEFAULT_SIZE = 10;
  static constexpr int COUNTRY_ENTRY_LIST_DEFAULT_SIZE = 25;
  static constexpr int AVATAR_ENTRY_LIST_DEFAULT_SIZE = 12;

  PlayerProfileUI()
      : Screen({.id = "player-profile",
                .transitionId = "transition-scale",
                .blockerFadeId = "blocker-fade",
                .blockerOrder = Kestrune::Tumbleyard::UI::BlockerOrder::AfterPanel}) {}
  void Awake() override;
  // Closes the avatar grid first if it is open, otherwise the whole profile.
  void OnBackButtonPressed() override;

  void SetAvatarURL(std::string url);
  std::string AvatarURL() const { return _Avatar ? _Avatar->URL() : ""; }
  // Shows or hides the change button; the avatar picture itself stays.
  void SetEnableChangeAvatar(bool enable);
  void SetMedal(int medalIndex);
  // The index last given to SetMedal, or -1 before the first call.
  int Medal() const { return _medalIndex; }
  void SetName(const std::string& name);
  // Returns the field's text, so after SetName with an empty name this is a single space and not
  // an empty string.
  std::string Name() const { return _playerName ? _playerName->Text() : ""; }
  // Switches the text field and the edit button together, so the button is not offered for a name
  // that cannot be typed.
  void SetEnableEditName(bool enable);
  bool NameEditable() const { return _playerName && _playerName->Interactable(); }
  void SetCountryFlag(std::string flag);
  void SetCountryName(std::string name);
  // Shows or hides the whole level panel; the texts and slider keep their values meanwhile.
  void SetShowLevelPlanel(bool show);
  void SetLevelText(std::string text);
  void SetLevelSliderText(std::string text);
  std::string LevelSliderText() const { return _playerLevelSliderText ? _playerLevelSliderText->Text() : ""; }
  // Moves the slider without notifying its listeners. The value is passed on as given, so it must
  // fit the range the slider is set up with.
  void SetLevelSlider(float value);
  void SetXPBonusImageURL(const std::string& url);
  // Tells whether the image object is switched on, not whether its picture has finished loading.
  bool XPBonusShown() const { return _playerLevelXPBonus && _playerLevelXPBonus->Owner().ActiveSelf(); }

  void SetOnClickMedalCallback(Action callback) { OnClickMedalCallback = std::move(callback); }
  void SetOnNameEditedCallback(TextAction callback) { OnNameEditedCallback = std::move(callback); }
  // The callback receives the text of the label passed to OnCountryEdited.
  void SetOnCountryEditedCallback(TextAction callback) { OnCountryEditedCallback = std::move(callback); }
  void SetOnClickCloseCallback(Action callback) { OnClickCloseCallback = std::move(callback); }
  void SetOnAvatarChangedCallback(TextAction callback) { OnAvatarChangedCallback = std::move(callback); }

  void OnClickMedal() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickMedalCallback); }
  // Nothing else closes the profile, so its close button hides it when no callback is set.
  void OnClickClose();
  void OnClickEditName();
  void OnNameEdited(std::string /*text*/);
  // Reports the choice only; the country panel stays open until HideCountrySelectScreen is called.
  void OnCountryEdited(const engine::ui::Label& label);
  void OnClickAvatarChange();
  // Called by an entry of the grid when it is chosen; it closes the grid even with no callback
  // set.
  void OnAvatarChanged(const AvatarEntry& a_Entry);

  // Call before filling in another player, or the rows of the last one stay in the list.
  void ClearProfileEntries();
  // The row of that title when asked for one already there, else a new row, shown after the delay.
  ProfileEntry* GetProfileEntry(bool bExistingEntryIfFound, const std::string& aTitle, float aShowAnimDelay);
  // The pointers are for use at once: clearing the list returns the rows to the pool, where they
  // can be given new content.
  std::vector<ProfileEntry*> ProfileEntries() const;

  void ClearAvatarEntries();
  // Adds to the end of the grid and does not look for duplicates or unmark other entries, so the
  // caller passes selected for the right one.
  void AddAvatarEntry(std::string url, bool selected);
  // Clears and refills the grid for the local player, whoever's profile is on show. It does not
  // open the panel.
  void SetupAvatarSelectScreen();
  void ShowAvatarSelectScreen();
  void HideAvatarSelectScreen();
  // Stays true while the closing tween runs, as the panel is switched off only at its end.
  bool AvatarSelectShown() const { return m_AvatarSelectParentPanel && m_AvatarSelectParentPanel->ActiveSelf(); }
  std::vector<AvatarEntry*> AvatarEntries() const;

  void ClearCountryEntries();
  // Rows appear in the order they are added. The country panel is not opened by this, so the list
  // can be filled before ShowCountrySelectScreen.
  void AddCountryEntry(std::string flag, std::string name, bool selected);
  void ShowCountrySelectScreen();
  void HideCountrySelectScreen();

 private:
  static void OpenPanel(engine::GameObject& panel, engine::tween::TweenAnimation& tween);
  // Takes the handle rather than a reference to the object, since the panel is touched again only
  // after the tween has run back.
  static void ClosePanel(const engine::Handle<engine::GameObject>& panel, engine::tween::TweenAnimation& tween);

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> _Avatar;
  engine::Handle<engine::ui::Button> _ChangeAvatarButton;
  engine::Handle<engine::figure::Figure> _medalSkeletonGraphic;
  engine::Handle<engine::ui::TextField> _playerName;
  engine::Handle<engine::GameObject> m_EditNameButton;
  engine::Handle<engine::ui::Label> _playerCountry;
  engine::Handle<engine::ui::Label> _playerCountryText;
  engine::Handle<engine::GameObject> m_XPBoosterPanel;
  engine::Handle<engine::ui::Label> _playerLevelText;
  engine::Handle<engine::ui::Label> _playerLevelSliderText;
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> _playerLevelXPBonus;
  engine::Handle<engine::ui::Slider> _playerLevelSlider;
  // The prefabs serve as templates and stay switched off after Awake. New profile and country rows
  // go under their prefab's parent, while avatar entries go under m_AvatarEntryParent.
  engine::Handle<engine::GameObject> _ProfileEntryPrefab;
  engine::Handle<engine::GameObject> _CountryEntryPrefab;
  engine::Handle<engine::GameObject> m_CountrySelectParentPanel;
  engine::Handle<engine::tween::TweenAnimation> m_CountrySelectTransitionScaleTween;
  engine::Handle<engine::GameObject> m_AvatarEntryPrefab;
  engine::Handle<engine::GameObject> m_AvatarEntryParent;
  engine::Handle<engine::GameObject> m_AvatarSelectParentPanel;
  engine::Handle<engine::tween::TweenAnimation> m_AvatarSelectTransitionScaleTween;

  // The rows now on show, in display order. Each list owns no objects: the pool does, and a handle
  // turns empty when its row is destroyed.
  std::vector<engine::Handle<ProfileEntry>> _ProfileEntryList;
  std::vector<engine::Handle<CountryEntry>> _CountryEntryList;
  std::vector<engine::Handle<AvatarEntry>> m_AvatarList;
  // Keeps the name field's end-of-edit subscription for as long as the screen lives.
  engine::Subscription _nameEdited;
  int _medalIndex = -1;
  Action OnClickMedalCallback;
  TextAction OnNameEditedCallback;
  TextAction OnCountryEditedCallback;
  Action OnClickCloseCallback;
  TextAction OnAvatarChangedCallback;
};

}  // namespace app
