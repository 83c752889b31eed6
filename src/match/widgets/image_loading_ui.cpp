/*
 * Takes a picture from the cache or a download and fades it in. setImage records the address
 * first; a late download compares itself with it, so the newest request wins. Both ways end in
 * setImageSprite, which stops the spinner and shows the picture.
 */
#include "match/widgets/image_loading_ui.h"

#include <memory>
#include <utility>

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween_system.h"
#include "match/ui/game_shell.h"
#include "match/ui/ui_base.h"
#include "toolbox/downloads/download_manager.h"

namespace Kestrune::Tumbleyard::UI {

using ToolBox::Common::Utilities::Download;
using ToolBox::Common::Utilities::DownloadManager;

void ImageLoadingUI::setImage(std::string a_URL) {
  _URL = std::move(a_URL);
  if (_URL.empty()) {
    // This must come before the disabling below, because setImageSprite enables the picture.
    setImageSprite(nullptr);
    if (_Avatar) _Avatar->SetEnabled(false);
    SetSpinner(false);
    return;
  }
  GameShell* shell = GameShell::Current();
  if (engine::SpriteRef cached = shell != nullptr ? shell->GetFromImageCache(_URL) : nullptr) {
    setImageSprite(std::move(cached));
    return;
  }
  showLoading();
  engine::Handle<ImageLoadingUI> self = this;
  // A copy, since _URL may have changed by the time the download ends.
  const std::string requested = _URL;
  // The failure callback does nothing, so the spinner stays until another image is set.
  DownloadManager::get(
      requested, Download::Priority::Low, {},
      [self, requested](const std::shared_ptr<Download>& download) {
        if (!self || download->URL() != self->_URL) return;  // gone, or a newer address was given
        engine::SpriteRef sprite = download->AsTexture();
        // A body that is no picture is a failed download: the spinner goes on turning.
        if (!sprite) return;
        if (GameShell* current = GameShell::Current()) current->AddToImageCache(requested, sprite);
        self->setImageSprite(std::move(sprite));
      },
      [](const std::shared_ptr<Download>&, const std::string&) {});
}

void ImageLoadingUI::setImageSprite(engine::SpriteRef a_Sprite) {
  SetSpinner(false);
  if (!_Avatar) return;
  _Avatar->SetEnabled(true);
  _Avatar->SetOverrideSprite(std::move(a_Sprite));
  engine::GameObject& picture = _Avatar->Owner();
  // Ends tweens still running on the picture, so that an earlier fade does not compete with the
  // new one.
  GetRuntime().Local<engine::tween::TweenSystem>().KillTarget(picture);
  engine::tween::FadeTo(picture, 1.0f, kFadeInSeconds);
}

void ImageLoadingUI::showLoading() {
  if (_Avatar) _Avatar->SetEnabled(false);
  SetSpinner(true);
}

void ImageLoadingUI::OnClicked() { InvokeIfSet(_onClick, this); }

void ImageLoadingUI::SetSpinner(bool on) {
  if (_Loading) _Loading->SetActive(on);
}

}  // namespace Kestrune::Tumbleyard::UI
