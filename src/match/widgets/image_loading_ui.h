#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace Kestrune::Tumbleyard::UI {

// A picture given by its web address: from the app's image cache when it is there, else after a
// low-priority download, with a spinner while it waits and a short fade-in. Only the last address
// counts: the result of an earlier one is neither shown nor cached. Addresses are given absolute,
// as downloads report them.
class ImageLoadingUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ImageLoadingUI";
  static void Describe(engine::TypeBuilder<ImageLoadingUI>& t) {
    t.Required("avatar", &ImageLoadingUI::_Avatar)
        .Field("loading", &ImageLoadingUI::_Loading)
        .Handler("OnClicked", &ImageLoadingUI::OnClicked);
  }

  static constexpr float kFadeInSeconds = 0.5f;

  void setImage(std::string a_URL);
  void setImageSprite(engine::SpriteRef a_Sprite);
  void showLoading();

  const std::string& URL() const { return _URL; }
  const std::function<void(ImageLoadingUI*)>& OnClickCallback() const { return _onClick; }
  void SetOnClickCallback(std::function<void(ImageLoadingUI*)> callback) { _onClick = std::move(callback); }
  void OnClicked();

  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  void SetSpinner(bool on);

  engine::Handle<engine::ui::Image> _Avatar;
  engine::Handle<engine::GameObject> _Loading;
  std::string _URL;
  std::function<void(ImageLoadingUI*)> _onClick;
};

}  // namespace Kestrune::Tumbleyard::UI
