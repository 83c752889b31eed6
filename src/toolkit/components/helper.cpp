/*
 * Forwards simple control actions to the runtime, the link opener and the sound manager. Store
 * links go through OpenUrl, so an opener that has been swapped in receives them as well.
 */
#include "toolkit/components/helper.h"

#include "toolkit/components/link_opening.h"
#include "toolkit/components/sound_manager.h"
#include "toolkit/text/composite_format.h"

namespace CorbelEngine {

std::string Helper::StorePageOf(std::string_view packageName) {
  return toolkit::Format("https://play.google.com/store/apps/details?id={0}", std::string(packageName));
}

void Helper::Quit() { GetRuntime().RequestQuit(); }

// The opener's result is dropped, so a caller does not learn whether the link opened.
void Helper::OpenUrl(std::string url) { LinkOpening::Current().open(url); }

void Helper::OpenAndroidMarketUrl(std::string packageName) { OpenUrl(StorePageOf(packageName)); }

void Helper::PlaySound(engine::AudioClipRef clip) { SoundManager::PlayEffect(std::move(clip)); }

}  // namespace CorbelEngine
