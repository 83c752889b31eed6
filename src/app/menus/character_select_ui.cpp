/*
 * Builds the character list from pooled rows and routes the rows' buttons to the application's
 * callbacks. UpdateScreenAndProgress is the way in: it gives the old rows back, asks the row
 * source for fresh data, then has TakeRow fetch and animate a row and ShowRow fill it. The row
 * source and the callbacks are optional and tested before use.
 */
#include "app/menus/character_select_ui.h"

#include "engine/tween/object_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "toolkit/pooling/game_object_pool.h"

namespace app {

namespace {

using PlinthPooler::GameObjectPool;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kFirstRowDelay = 0.25f;
constexpr float kRowStagger = 0.03f;

}  // namespace

void CharacterSelectUI::Awake() {
  Screen::Awake();
  GameObjectPool::PopulatePool(*m_CharItemPrefab, kPoolSize);
  m_CharItemPrefab->SetActive(false);
}

// Linear search; the first match wins if an id is listed twice. The pointer leads into
// CharUIDetails, so it is good only while that vector stays unchanged.
const CharacterSelectUI::ChararUIDetails* CharacterSelectUI::getCharUIDetails(std::int16_t aID) const {
  for (const auto& details : CharUIDetails) {
    if (details.ID == aID) return &details;
  }
  return nullptr;
}

std::vector<CharSelectItemUI*> CharacterSelectUI::CharacterItems() const {
  std::vector<CharSelectItemUI*> rows;
  for (const auto& row : _lstCharacterItems) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

void CharacterSelectUI::UpdateScreenAndProgress() {
  // Old rows are switched off and handed back before new ones are taken, so the pool can deal the
  // same objects out again.
  for (const auto& row : _lstCharacterItems) {
    if (!row) continue;
    row->Owner().SetActive(false);
    GameObjectPool::Release(row->Owner());
  }
  _lstCharacterItems.clear();
  if (!_rows) return;
  int position = 0;
  for (const CharacterRow& data : _rows()) {
    // A character the scene has no looks for cannot be shown.
    if (getCharUIDetails(data.id) == nullptr) continue;
    // The position advances only for characters with looks, so a skipped one leaves no gap in the
    // stagger.
    CharSelectItemUI* row = TakeRow(position++);
    if (row == nullptr) continue;
    _lstCharacterItems.emplace_back(row);
    ShowRow(*row, data);
  }
}

CharSelectItemUI* CharacterSelectUI::TakeRow(int position) {
  engine::GameObject* object = GameObjectPool::Get(*m_CharItemPrefab);
  if (object == nullptr) return nullptr;
  object->SetActive(false);
  object->SetParent(m_CharItemPrefab->Parent());
  object->Rect().SetLocalScale({1, 1, 1});
  object->SetAsLastSibling();
  auto& tweens = object->GetRuntime().Local<engine::tween::TweenSystem>();
  tweens.Complete("", false, object);
  // A pooled object may still carry tweens from its last use, and a leftover delayed callback
  // would switch it on too early.
  tweens.KillTarget(*object);
  engine::Handle<engine::GameObject> held(object);
  auto sequence = engine::tween::MakeSequence(object->GetRuntime());
  // Position 0 appears after 0.25 s, position 3 after 0.25 + 3 * 0.03 = 0.34 s.
  sequence->AppendInterval(kFirstRowDelay + kRowStagger * static_cast<float>(position));
  // This runs after the delay, when the object may be gone, so it captures a handle and not the
  // raw pointer.
  sequence->AppendCallback([held] {
    if (held) held->SetActive(true);
  });
  sequence->Append(engine::tween::MakePunchPosition(*object, {20, 0}, kPunchSeconds, kPunchVibrato, kPunchElasticity));
  sequence->SetTarget(object);
  return object->GetComponent<CharSelectItemUI>();
}

void CharacterSelectUI::ShowRow(CharSelectItemUI& row, const CharacterRow& data) {
  row.SetID(data.id);
  if (const auto* looks = getCharUIDetails(data.id)) row.SetIcon(looks->Icon);
  row.SetName(data.name);
  row.SetDetailText(data.detail);
  engine::Handle<CharacterSelectUI> self = this;
  row.SetOnEquipButtonClickedCallback([self](CharSelectItemUI& tapped) {
    if (self) self->OnEquipButtonClicked(tapped);
  });
  row.SetOnEquipedButtonClickedCallback([self](CharSelectItemUI& tapped) {
    if (self) self->OnEquipedButtonClicked(tapped);
  });
  row.SetOnUnlockButtonClickedCallback([self](CharSelectItemUI& tapped) {
    if (self) self->OnUnlockButtonClicked(tapped);
  });
  const CharacterUnlockProgress& progress = data.progress;
  // Unlocked rows show their equip state and return; the progress fields below matter only to
  // locked ones.
  if (!progress.IsLocked) {
    row.SetShowProgressSlider(false);
    if (data.equipped) {
      row.SetShowEquiped(true);
      _equiped = &row;
    } else {
      row.SetShowEquip(true);
    }
    return;
  }
  row.SetShowProgressSlider(progress.ShowProgress);
  if (progress.ShowProgress) {
    row.SetSliderText(progress.ProgressText);
    row.SetProgressSlider(progress.Progress);
  }
  // Unavailable wins over unlock when both flags are set; a row with neither gets no button.
  if (progress.ShowUnavailableButton) {
    row.SetShowUnavailable(true);
  } else if (progress.ShowUnlockButton) {
    row.SetShowUnlock(true);
  } else {
    row.ShowNoButton();
  }
}

void CharacterSelectUI::OnEquipButtonClicked(CharSelectItemUI& row) {
  if (OnEquipButtonClickedCallback) OnEquipButtonClickedCallback(row);
  // The previous row is set back before the tapped one is marked, so tapping the row already held
  // in _equiped still leaves it shown as equipped.
  if (_equiped) _equiped->SetShowEquip(true);
  row.SetShowEquiped(true);
  _equiped = &row;
}

void CharacterSelectUI::OnEquipedButtonClicked(CharSelectItemUI& row) {
  if (OnEquipedButtonClickedCallback) OnEquipedButtonClickedCallback(row);
}

void CharacterSelectUI::OnUnlockButtonClicked(CharSelectItemUI& row) {
  if (OnUnlockButtonClickedCallback) OnUnlockButtonClickedCallback(row);
}

void CharacterSelectUI::OnBackButtonClicked() {
  if (OnBackButtonClickedCallback) {
    OnBackButtonClickedCallback();
  } else {
    Hide();
  }
}

}  // namespace app
