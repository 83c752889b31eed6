/*
 * Compares the medal of a player's level after a match with the one recorded before it, and
 * reports a change to analytics. Thresholds and name keys come from the configuration on each
 * call. Unless recordMedalBeforeGame has run first, the comparison is with medal 0 or with the
 * last check.
 */
#include "app/profile/medals.h"

#include <algorithm>
#include <span>

#include "app/profile/medal_rule.h"
#include "engine/core/runtime.h"
#include "platform/analytics/design_events.h"
#include "toolbox/config/game_config.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using Kestrune::Tumbleyard::GameConfig;
using platform::analytics::ProgressionStatus;

std::span<const std::int32_t> Thresholds() {
  const auto config = GameConfig::Config();
  if (!config) return {};
  return config->medalMapping.LevelToAchieve;
}

}  // namespace

int Medals::getMedalIndex(int iLevel) const { return app::getMedalIndex(iLevel, Thresholds(), _medalCount); }

std::string Medals::getMedalName(int iIndex) const {
  const auto config = GameConfig::Config();
  if (!config) return {};
  const auto& keys = config->medalMapping.TextLocalKeys;
  // An index past the last medal takes that medal's name. Without medals the cap is -1, which the
  // next test turns into an empty name.
  const int index = std::min(iIndex, _medalCount - 1);
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return {};
  return CorbelEngine::Localization::VoxLocalization::GetValueOf(keys[static_cast<std::size_t>(index)], true);
}

void Medals::recordMedalBeforeGame(int level) { _MedalIndexBeforGame = getMedalIndex(level); }

std::optional<NewMedal> Medals::checkForNewMedal(int level) {
  const int index = getMedalIndex(level);
  std::optional<NewMedal> change;
  if (index != _MedalIndexBeforGame) {
    change = NewMedal{level, index, getMedalName(index)};
    auto& design = engine::Runtime::Current().Local<platform::analytics::DesignEvents>();
    // Medal 0 has nothing before it to complete. A jump from 2 to 4 completes only 3, then starts
    // 4.
    if (index - 1 >= 0) {
      design.ProgressionEvent(ProgressionStatus::Complete, std::to_string(index - 1), getMedalName(index - 1));
    }
    design.ProgressionEvent(ProgressionStatus::Start, std::to_string(index), change->title);
  }
  // Moving the record on makes a second check at the same level return nothing.
  _MedalIndexBeforGame = index;
  return change;
}

}  // namespace app
