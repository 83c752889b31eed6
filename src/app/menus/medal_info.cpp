/*
 * Builds the medal list from the game configuration on the first Show that finds both a
 * configuration and a parent for the rows, and reuses those rows afterwards. Names and infos are
 * localized while building, so the texts stay as they were at that moment.
 */
#include "app/menus/medal_info.h"

#include <string>

#include "toolbox/config/game_config.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/pooling/game_object_pool.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using PlinthPooler::GameObjectPool;

}  // namespace

void MedalInfo::Awake() {
  Screen::Awake();
  _MedalItemUIPrefab->SetActive(false);
  GameObjectPool::PopulatePool(*_MedalItemUIPrefab, kPoolSize);
}

void MedalInfo::Show() {
  if (!_MedalsUpdated) BuildMedals();
  Screen::Show();
}

void MedalInfo::BuildMedals() {
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  auto* parent = _MedalItemUIPrefab->Parent();
  if (!config || parent == nullptr) return;
  // Set only past the check above, so a showing without a configuration leaves the list to be
  // built at the next one.
  _MedalsUpdated = true;
  const auto& medals = config->medalMapping;
  // Counts down to put the highest medal on top: three keys give 2, 1, 0. The index is signed so
  // that an empty list starts at -1 and the loop is skipped.
  for (int i = static_cast<int>(medals.TextLocalKeys.size()) - 1; i >= 0; --i) {
    engine::GameObject* object = GameObjectPool::Get(*_MedalItemUIPrefab);
    if (object == nullptr) continue;
    object->SetActive(true);
    object->SetParent(parent);
    object->SetAsLastSibling();
    object->Rect().SetLocalScale({1, 1, 1});
    auto* row = object->GetComponent<MedalItemUI>();
    if (row == nullptr) continue;
    const auto index = static_cast<std::size_t>(i);
    row->SetName(VoxLocalization::GetValueOf(medals.TextLocalKeys[index], true));
    // Thresholds are shifted by one, as medal 0 needs none: medal 3 reads LevelToAchieve[2].
    // Testing i > 0 first keeps index - 1 from wrapping round.
    const bool hasThreshold = i > 0 && index - 1 < medals.LevelToAchieve.size();
    row->SetInfo(hasThreshold ? VoxLocalization::GetFormatedValueOf("medalUnlockInfo", medals.LevelToAchieve[index - 1])
                              : VoxLocalization::GetValueOf("medalFirstInfo", true));
    row->SetMedal(i);
    _lstMedalItemUI.emplace_back(row);
  }
}

std::vector<MedalItemUI*> MedalInfo::Rows() const {
  std::vector<MedalItemUI*> rows;
  for (const auto& row : _lstMedalItemUI) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

}  // namespace app
