/*
 * Binds an image to a localized sprite. Start finds the image, makes sure localization is loaded,
 * and registers the component; from then on each language change reaches Refresh through the
 * registry.
 */
#include "toolkit/localization/localized_sprite.h"

#include "toolkit/corbel.h"
#include "toolkit/localization/localized_registry.h"
#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

void LocalizedSprite::OnLanguageChanged() { LocalizedRegistry<LocalizedSprite>::Current().RefreshAll(); }

void LocalizedSprite::Start() {
  if (type == SpriteComponentType::Image) {
    image_ = GetComponent<engine::ui::Image>();
  }
  // Returns before registering, so a component without an image takes no part in refreshes.
  if (!image_) {
    Utils::Debugger::LogError("{0} has no {1} for its localized sprite", Owner(), Owner().Name(),
                              type == SpriteComponentType::Image ? "image" : "sprite renderer");
    return;
  }
  // Loading may change the language before this component is registered, so it asks for its own
  // first refresh, through a handle in case it is destroyed meanwhile.
  if (VoxLocalization::LoadIfNotInScene()) {
    Corbel::When([] { return VoxLocalization::IsInitialized(); },
                 [self = engine::Handle<LocalizedSprite>(this)] {
                   if (self) {
                     self->Refresh();
                   }
                 });
  }
  LocalizedRegistry<LocalizedSprite>::Current().Add(*this);
}

void LocalizedSprite::Refresh() {
  if (engine::ui::Image* image = image_.Get()) {
    image->SetSprite(VoxLocalization::GetSprite(key));
  }
}

}  // namespace CorbelEngine::Localization
