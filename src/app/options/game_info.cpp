/*
 * Looks up the rules text for a key, turns its written line breaks into real ones and puts it in
 * the dialog's label.
 */
#include "app/options/game_info.h"

#include "toolkit/localization/vox_localization.h"

namespace app {

void GameInfo::OnClickInfo(const std::string& a_strLocalKey) {
  std::string text = CorbelEngine::Localization::VoxLocalization::GetValueOf(a_strLocalKey, true);
  // "a\nb" arrives as four characters and leaves as three; the search resumes just past the new
  // break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  if (_InfoText) _InfoText->SetText(std::move(text));
}

void GameInfo::OnTabChanged(bool /*on*/) {
  if (MasterTab()) {
    OnClickInfo("rule_master");
  } else if (QuickTab()) {
    OnClickInfo("rule_quick");
  } else if (ClassicTab()) {
    OnClickInfo("rule_classic");
  }
}

void GameInfo::ShowWithTab(std::string_view a_strGameMode) {
  Show();
  OnClickInfo("rule_" + std::string(a_strGameMode));
}

}  // namespace app
