#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "toolbox/timers/cache.h"

namespace app {

// Pictures downloaded by address, kept for the run and shared by every image widget.
class ImageCache {
 public:
  // The first picture kept for an address stays; later ones are dropped.
  void AddToImageCache(std::string_view aURL, engine::SpriteRef aSprite);
  // Nothing when the address was never kept.
  engine::SpriteRef GetFromImageCache(std::string_view aURL) const;

 private:
  Kestrune::ToolBox::Common::Utilities::Cache<engine::SpriteRef> _imageCache;
};

}  // namespace app
