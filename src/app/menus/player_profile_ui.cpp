/*
 * Fills the profile screen, runs its avatar and country panels, and passes the player's edits on
 * to callbacks. The three lists work alike: TakeRow gets a pooled row, the list keeps a handle to
 * it, and ReleaseRows hides it and gives it back. Choosing an avatar goes from
 * OnClickAvatarChange, which fills the grid and opens the panel, through the entry's callback to
 * OnAvatarChanged, which reports the URL and closes the panel. Nothing is stored in the account
 * here; that is left to the callbacks.
 */
#include "app/menus/player_profile_ui.h"

#include <utility>

#include "app/profile/medal_art.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolkit/pooling/game_object_pool.h"

namespace app {

namespace {

using PlinthPooler::GameObjectPool;
constexpr std::string_view kPanelTween = "transition-scale";

// Takes a row from the pool and puts it last under the parent, so rows stand in the order they
// were taken. Returns null if the pool gives no object or the object has no such component;
// callers must check. Showing the row is left to the caller.
template <class Row>
Row* TakeRow(engine::GameObject& prefab, engine::GameObject& parent) {
  engine::GameObject* object = GameObjectPool::Get(prefab);
  if (object == nullptr) return nullptr;
  object->SetParent(&parent);
  object->Rect().SetLocalScale({1, 1, 1});
  object->SetAsLastSibling();
  return object->GetComponent<Row>();
}

// Rows whose object is already gone are skipped. The list is emptied at the end, so it holds no
// handle to a row the pool may since have dealt out to someone else.
template <class Row>
void ReleaseRows(std::vector<engine::Handle<Row>>& rows) {
  for (const auto& row : rows) {
    if (!row) continue;
    row->Hide();
    GameObjectPool::Release(row->Owner());
  }
  rows.clear();
}

// Leaves out rows that no longer exist, so the result can be shorter than the list and its indices
// need not match.
template <class Row>
std::vector<Row*> Present(const std::vector<engine::Handle<Row>>& rows) {
  std::vector<Row*> present;
  for (const auto& row : rows) {
    if (row) present.push_back(row.Get());
  }
  return present;
}

}  // namespace

void PlayerProfileUI::Awake() {
  Screen::Awake();
  if (m_BlockerImage) m_BlockerImage->SetActive(false);
  GameObjectPool::PopulatePool(*_ProfileEntryPrefab, PROFILE_ENTRY_LIST_DEFAULT_SIZE);
  GameObjectPool::PopulatePool(*_CountryEntryPrefab, COUNTRY_ENTRY_LIST_DEFAULT_SIZE);
  GameObjectPool::PopulatePool(*m_AvatarEntryPrefab, AVATAR_ENTRY_LIST_DEFAULT_SIZE);
  _ProfileEntryPrefab->SetActive(false);
  _CountryEntryPrefab->SetActive(false);
  m_AvatarEntryPrefab->SetActive(false);
  // The subscription calls back later, so it goes through a handle and does nothing once the
  // screen is gone.
  engine::Handle<PlayerProfileUI> self = this;
  _nameEdited = _playerName->OnEndEdit().Subscribe([self](const auto& text) {
    if (self) self->OnNameEdited(text);
  });
}

void PlayerProfileUI::OnBackButtonPressed() {
  Screen::OnBackButtonPressed();
  // With the avatar grid open, back closes just the grid; the next press after it has closed hides
  // the profile.
  if (AvatarSelectShown()) {
    HideAvatarSelectScreen();
  } else {
    Hide();
  }
}

void PlayerProfileUI::SetAvatarURL(std::string url) {
  if (_Avatar) _Avatar->setImage(std::move(url));
}

void PlayerProfileUI::SetEnableChangeAvatar(bool enable) {
  if (_ChangeAvatarButton) _ChangeAvatarButton->Owner().SetActive(enable);
}

void PlayerProfileUI::SetMedal(int medalIndex) {
  _medalIndex = medalIndex;
  if (_medalSkeletonGraphic) ShowAnimatedMedal(*_medalSkeletonGraphic, medalIndex);
}

void PlayerProfileUI::SetName(const std::string& name) {
  // An empty name is written as a single space, so the field is never given an empty text here. No
  // notification is sent, as this is not an edit by the player.
  if (_playerName) _playerName->SetTextWithoutNotify(name.empty() ? " " : name);
}

void PlayerProfileUI::SetEnableEditName(bool enable) {
  if (_playerName) _playerName->SetInteractable(enable);
  if (m_EditNameButton) m_EditNameButton->SetActive(enable);
}

void PlayerProfileUI::SetCountryFlag(std::string flag) {
  if (_playerCountry) _playerCountry->SetText(std::move(flag));
}

void PlayerProfileUI::SetCountryName(std::string name) {
  if (_playerCountryText) _playerCountryText->SetText(std::move(name));
}

void PlayerProfileUI::SetShowLevelPlanel(bool show) {
  if (m_XPBoosterPanel) m_XPBoosterPanel->SetActive(show);
}

void PlayerProfileUI::SetLevelText(std::string text) {
  if (_playerLevelText) _playerLevelText->SetText(std::move(text));
}

void PlayerProfileUI::SetLevelSliderText(std::string text) {
  if (_playerLevelSliderText) _playerLevelSliderText->SetText(std::move(text));
}

void PlayerProfileUI::SetLevelSlider(float value) {
  if (_playerLevelSlider) _playerLevelSlider->SetValueWithoutNotify(value);
}

void PlayerProfileUI::SetXPBonusImageURL(const std::string& url) {
  if (!_playerLevelXPBonus) return;
  // An empty URL means no bonus: the image is switched off and nothing is loaded. A later URL
  // switches it on again.
  _playerLevelXPBonus->Owner().SetActive(!url.empty());
  if (!url.empty()) _playerLevelXPBonus->setImage(url);
}

void PlayerProfileUI::OnClickClose() {
  if (OnClickCloseCallback) {
    OnClickCloseCallback();
  } else {
    Hide();
  }
}

void PlayerProfileUI::OnClickEditName() {
  // A field that is not interactable belongs to a profile that cannot be edited, so it gets no
  // focus.
  if (_playerName && _playerName->Interactable()) _playerName->Focus();
}

void PlayerProfileUI::OnNameEdited(std::string /*text*/) {
  // The argument is ignored and the text is taken from the field itself, so the callback gets what
  // the field holds now.
  if (OnNameEditedCallback && _playerName) OnNameEditedCallback(_playerName->Text());
}

void PlayerProfileUI::OnCountryEdited(const engine::ui::Label& label) {
  if (OnCountryEditedCallback) OnCountryEditedCallback(label.Text());
}

void PlayerProfileUI::OnClickAvatarChange() {
  SetupAvatarSelectScreen();
  ShowAvatarSelectScreen();
}

void PlayerProfileUI::OnAvatarChanged(const AvatarEntry& a_Entry) {
  // The marks in the grid are left alone: OnClickAvatarChange rebuilds it at the next opening and
  // compares the URLs afresh.
  if (OnAvatarChangedCallback) OnAvatarChangedCallback(a_Entry.AvatarURL());
  // A picture chosen is the end of choosing.
  HideAvatarSelectScreen();
}

void PlayerProfileUI::ClearProfileEntries() { ReleaseRows(_ProfileEntryList); }

ProfileEntry* PlayerProfileUI::GetProfileEntry(bool bExistingEntryIfFound, const std::string& aTitle,
                                               float aShowAnimDelay) {
  // The first row with the title is returned as it is, without playing its showing again.
  if (bExistingEntryIfFound) {
    for (const auto& row : _ProfileEntryList) {
      if (row && row->Title() == aTitle) return row.Get();
    }
  }
  auto* parent = _ProfileEntryPrefab->Parent();
  auto* row = parent != nullptr ? TakeRow<ProfileEntry>(*_ProfileEntryPrefab, *parent) : nullptr;
  if (row == nullptr) return nullptr;
  row->Show(aShowAnimDelay);
  // The title is not written into the new row. A later search finds it only once the row carries
  // that title, so the caller has to set it.
  _ProfileEntryList.emplace_back(row);
  return row;
}

std::vector<ProfileEntry*> PlayerProfileUI::ProfileEntries() const { return Present(_ProfileEntryList); }

void PlayerProfileUI::ClearAvatarEntries() { ReleaseRows(m_AvatarList); }

void PlayerProfileUI::AddAvatarEntry(std::string url, bool selected) {
  auto* entry = TakeRow<AvatarEntry>(*m_AvatarEntryPrefab, *m_AvatarEntryParent);
  if (entry == nullptr) return;
  entry->Show();
  entry->SetData(std::move(url), selected);
  // The entry goes back to the pool and can outlive this screen, so its callback holds a handle.
  entry->SetOnChosen([self = engine::Handle<PlayerProfileUI>(this)](const AvatarEntry& chosen) {
    if (self) self->OnAvatarChanged(chosen);
  });
  m_AvatarList.emplace_back(entry);
}

std::vector<AvatarEntry*> PlayerProfileUI::AvatarEntries() const { return Present(m_AvatarList); }

void PlayerProfileUI::SetupAvatarSelectScreen() {
  // The old entries go first, or each opening would add the whole grid again.
  ClearAvatarEntries();
  const auto& player = Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer();
  const std::string& current = player.Avatar();
  // The player's original picture comes first and does not depend on the configuration; without
  // one it is the only choice.
  AddAvatarEntry(player.AvatarOriginal(), player.AvatarOriginal() == current);
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  if (!config) return;
  for (const std::string& url : config->Avatars()) AddAvatarEntry(url, url == current);
}

void PlayerProfileUI::ShowAvatarSelectScreen() {
  OpenPanel(*m_AvatarSelectParentPanel, *m_AvatarSelectTransitionScaleTween);
  auto& runtime = GetRuntime();
  // The visit is reported to both analytics channels each time the grid is opened.
  runtime.Local<platform::analytics::NamedEvents>().Event("screen-visited", {{"screen", "avatar-select"}});
  runtime.Local<platform::analytics::DesignEvents>().DesignEvent("screen-visited:avatar-select");
}

void PlayerProfileUI::HideAvatarSelectScreen() {
  ClosePanel(m_AvatarSelectParentPanel, *m_AvatarSelectTransitionScaleTween);
}

void PlayerProfileUI::ClearCountryEntries() { ReleaseRows(_CountryEntryList); }

void PlayerProfileUI::AddCountryEntry(std::string flag, std::string name, bool selected) {
  auto* parent = _CountryEntryPrefab->Parent();
  auto* row = parent != nullptr ? TakeRow<CountryEntry>(*_CountryEntryPrefab, *parent) : nullptr;
  if (row == nullptr) return;
  row->Show();
  row->SetData(std::move(flag), std::move(name), selected);
  _CountryEntryList.emplace_back(row);
}

void PlayerProfileUI::ShowCountrySelectScreen() {
  OpenPanel(*m_CountrySelectParentPanel, *m_CountrySelectTransitionScaleTween);
}

void PlayerProfileUI::HideCountrySelectScreen() {
  ClosePanel(m_CountrySelectParentPanel, *m_CountrySelectTransitionScaleTween);
}

void PlayerProfileUI::OpenPanel(engine::GameObject& panel, engine::tween::TweenAnimation& tween) {
  // The panel has to be active before its tween starts, or the opening would play on a hidden
  // object.
  panel.SetActive(true);
  Kestrune::Tumbleyard::UI::RestartAnimation(tween, kPanelTween);
}

void PlayerProfileUI::ClosePanel(const engine::Handle<engine::GameObject>& panel,
                                 engine::tween::TweenAnimation& tween) {
  // The panel is switched off only when the tween has run back to its start, so the closing stays
  // visible. The handle is captured by copy because the panel may be gone by then.
  tween.SetOnRewind([panel] {
    if (panel) panel->SetActive(false);
  });
  Kestrune::Tumbleyard::UI::PlayAnimationBackwards(tween, kPanelTween);
}

}  // namespace app
