#include "toolkit/localization/localized_string.h"

#include "toolkit/corbel.h"
#include "toolkit/localization/localized_registry.h"
#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

void LocalizedString::OnLanguageChanged() { LocalizedRegistry<LocalizedString>::Current().RefreshAll(); }

void LocalizedString::Start() {
  if (type != TextComponentType::TextMesh) {
    label_ = GetComponent<engine::ui::Label>();
  }
  if (!label_) {
    Utils::Debugger::LogError("{0} has no {1} label for its localized text", Owner(), Owner().Name(), type);
    return;
  }
  if (VoxLocalization::LoadIfNotInScene()) {
    Corbel::When([] { return VoxLocalization::IsInitialized(); },
                 [self = engine::Handle<LocalizedString>(this)] {
                   if (self) {
                     self->Refresh();
                   }
                 });
  }
  LocalizedRegistry<LocalizedString>::Current().Add(*this);
}

// A shared template carries the component on every label it makes; where a use names no key, the
// label keeps the text the scene gave it, such as a sign.
void LocalizedString::Refresh() {
  if (key.empty()) return;
  if (engine::ui::Label* label = label_.Get()) {
    label->SetText(VoxLocalization::GetValueOf(key, true));
  }
}

}  // namespace CorbelEngine::Localization
